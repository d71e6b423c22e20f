#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/ContentFields.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"
#include "track/TrackName.h"

namespace Vellicor {

// One pair's template and how many instances the pool makes of it at fill.
struct ObjectAndQuantity {
    std::string gameObject;  // name of the object template
    int quantity = 0;

    static void Fields(auto& self, auto& visit) {
        visit("gameObject", self.gameObject);
        visit("quantity", self.quantity);
    }
    // A template's plain name and a quantity of 0 or more.
    static void Check(const ObjectAndQuantity& self, Platform::ContentCheck& check);
};

// What the pool is filled from: per ObjectType, per ObjectName, in the order
// the content lists them (the pool builds its containers in that order).
class PoolDictionary {
  public:
    struct NameEntry {
        ObjectName objectName = ObjectName::Unset;
        ObjectAndQuantity objectAndQuantity;
    };
    struct TypeEntry {
        ObjectType objectType = ObjectType::Unset;
        std::vector<NameEntry> names;
    };

    std::vector<TypeEntry> objectDictionary;
    // A second table keyed by TrackName; nothing fills or reads it.
    std::map<ObjectType, std::map<TrackName, ObjectAndQuantity>> trackDictionary;

    // The entry of a pair, or nullptr when the dictionary does not list it.
    const ObjectAndQuantity* Find(ObjectType objectType, ObjectName objectName) const;

    // The file as written, per type, per name, in the written order; the
    // loader makes the dictionary of it.
    struct File {
        Platform::KeyedList<ObjectType, Platform::KeyedList<ObjectName, ObjectAndQuantity>>
            objectDictionary;

        static void Fields(auto& self, auto& visit) {
            visit("objectDictionary", self.objectDictionary);
        }
    };
};

}  // namespace Vellicor
