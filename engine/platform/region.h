#pragma once

#include <string>
#include <string_view>

/// The country or region that the device is set to.
///
/// Until `UseDevice` is called it is the United States, so tests and recorded plays always see the same one.
namespace Engine::Region {

struct RegionInfo {
    std::string TwoLetterISORegionName;  // upper case, as "US"
    std::string EnglishName;             // as "United States"
};

RegionInfo Current();

/// Takes the region of the first of the device's preferred locales that names a known one; with none, it stays.
void UseDevice();

/// A region by its two-letter name, in either case. An unknown name changes nothing and gives false.
bool Set(std::string_view twoLetterName);

/// The English name of a two-letter name, in either case; empty when it is unknown.
std::string_view EnglishName(std::string_view twoLetterName);

}  // namespace Engine::Region
