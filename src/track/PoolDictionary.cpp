#include "track/PoolDictionary.h"

namespace Vellicor {

const ObjectAndQuantity* PoolDictionary::Find(ObjectType objectType, ObjectName objectName) const {
    for (const TypeEntry& type : objectDictionary) {
        if (type.objectType != objectType)
            continue;
        for (const NameEntry& name : type.names) {
            if (name.objectName == objectName)
                return &name.objectAndQuantity;
        }
    }
    return nullptr;
}

}  // namespace Vellicor
