// Feeds the tables' reader any text in place of a JSON file: it either refuses with a fault that names the file, or
// gives values of the kinds asked for.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fault.h"
#include "engine/platform/data.h"

namespace {

using namespace Engine;

/// Every way a table asks for a value, at every depth.
void Walk(const Data& data, int depth) {
    if (depth > 64) return;
    const auto attempt = [](auto read) {
        try {
            read();
        } catch (const FatalFault&) {
        }
    };
    attempt([&] { (void)data.As<int>(); });
    attempt([&] { (void)data.As<double>(); });
    attempt([&] { (void)data.As<float>(); });
    attempt([&] { (void)data.As<bool>(); });
    attempt([&] { (void)data.As<std::string>(); });
    attempt([&] { (void)data.As<Vec2>(); });
    attempt([&] { (void)data.As<Vec3>(); });
    attempt([&] { (void)data.As<Color>(); });
    attempt([&] { (void)data.As<std::vector<int>>(); });
    attempt([&] { (void)data.As<std::vector<std::string>>(); });
    attempt([&] { (void)data.Get<int>("Level"); });
    attempt([&] { (void)data.Get("Price", 0.0); });
    if (data.IsList()) {
        for (const Data& item : data.Items()) Walk(item, depth + 1);
    } else if (data.IsRecord()) {
        for (const auto& [name, field] : data.Fields()) Walk(field, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(bytes), size);
    try {
        Walk(Data::Parse(json, "fuzz.json"), 0);
    } catch (const FatalFault& fault) {
        if (std::string_view(fault.what()).find("fuzz.json") == std::string_view::npos) std::abort();
    }
    return 0;
}
