/*
 * Checks one content entry and looks a pair up by walking types and names in their listed order.
 */
#include "track/PoolDictionary.h"

#include "platform/assets/ContentReader.h"

namespace Vellicor {

void ObjectAndQuantity::Check(const ObjectAndQuantity& self, Platform::ContentCheck& check) {
    if (std::optional<std::string> problem =
            Platform::ContentReader::AssetNameProblem(self.gameObject)) {
        check.Refuse("gameObject", std::move(*problem));
    }
    if (self.quantity < 0)
        check.Refuse("quantity", "must not be negative");
}

const ObjectAndQuantity* PoolDictionary::Find(ObjectType objectType, ObjectName objectName) const {
    for (const TypeEntry& type : objectDictionary) {
        if (type.objectType != objectType)
            continue;
        // A type without the name does not end the search, so a type listed twice is searched in
        // both places; the first matching pair wins.
        for (const NameEntry& name : type.names) {
            if (name.objectName == objectName)
                return &name.objectAndQuantity;
        }
    }
    return nullptr;
}

}  // namespace Vellicor
