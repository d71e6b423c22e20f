#pragma once

#include <string>
#include <string_view>

#include "platform/storage/JsonReader.h"
#include "progress/GameData.h"

namespace Vellicor {

// Settings of the save's JSON writer. Kept for the save component's layout;
// the writer's form is fixed, so nothing reads them.
struct JsonWriterSettings {
    bool simpleDictionaryFormat = true;
};

// The save record's JSON text: one object with the record's fields in declared
// order (see JsonWriter for the value encodings). Lists are plain arrays and
// records carry no identity or type entries.
class GameDataJson {
  public:
    enum class Status {
        Record,     // read; `data` holds it
        NotUtf8,    // the text is not UTF-8
        NotJson,    // not one JSON document
        NotRecord,  // JSON, but not an object with any of the record's fields
    };
    struct ReadResult {
        Status status = Status::NotJson;
        GameData data;
        // Fields that were present but unusable, and the ones that were absent;
        // both kept their construction values.
        Platform::JsonReadReport report;
    };

    static std::string Write(const GameData& data);
    static ReadResult Read(std::string_view text);
    static const char* Describe(Status status);
};

}  // namespace Vellicor
