#pragma once

#include <string>
#include <string_view>

namespace Platform {

/*
 * Small persistent integer settings by key ("SHOWED_CHARACTER_PANEL"), kept in
 * one file of the data folder (preferences.json) apart from the save. Every
 * change is written at once, by replacing the file whole, so a crash keeps the
 * old value or the new one. A file that is missing, unreadable or not a JSON
 * object of integers reads as no settings (what it held is logged and left
 * for the next write to replace). The file is read at each call: settings are
 * asked for seldom.
 */
class PlayerPrefs {
  public:
    static constexpr const char* kFileName = "preferences.json";

    // The value of `key`, or `fallback` when there is none.
    static int GetInt(std::string_view key, int fallback = 0);
    static bool HasKey(std::string_view key);
    // Sets and writes at once; false (logged) when the file could not be written:
    // the value still holds for this session.
    static bool SetInt(std::string_view key, int value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
};

}  // namespace Platform
