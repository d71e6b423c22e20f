#pragma once

#include <map>
#include <string>
#include <vector>

#include "track/ObjectName.h"
#include "track/ObjectType.h"
#include "track/TrackName.h"

namespace Vellicor {

// One pair's template and how many instances the pool makes of it at fill.
struct ObjectAndQuantity {
    std::string gameObject;  // name of the object template
    int quantity = 0;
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
};

}  // namespace Vellicor
