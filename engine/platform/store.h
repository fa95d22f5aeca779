#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

/// The preference store: the player's save, as keys that each hold an integer, a float or a text.
///
/// Reads and writes go to memory and are cheap. `Flush` makes them last; the engine calls it after the last focus,
/// pause or quit handler. Until `Open` is called there is no file, which is what tests want.
namespace Engine::Store {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

/// A key that is absent, or holds another kind, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");
bool Has(std::string_view key);

/// Replaces the key's value, whatever kind it held.
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes the changed keys in one transaction. When that fails it says so and keeps them for the next flush.
bool Flush();

/// Ignores every set and delete from now on, so that a wiped save is not written back by the quit handlers.
/// What was changed before is still flushed.
void RefuseWrites();

/// Every key and its value, in key order.
const Values& All();

/// The keys that were asked for in this run, present or not.
const Keys& KeysRead();

/// Loads the file and keeps it to itself until the run ends. A file that cannot be read is set aside and the store
/// starts empty; one that another program holds is a `FatalFault`.
void Open(const std::string& path);

}  // namespace Engine::Store
