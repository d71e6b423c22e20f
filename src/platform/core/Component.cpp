/*
 * Forwards a component's calls to its game object or, through that object, to the world, which
 * does the work for enabling, routines and delayed calls. The object pointer starts null and is
 * not checked, so none of this may be called from a component's constructor.
 */
#include "platform/core/Component.h"

#include "platform/core/World.h"

namespace Platform {

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}

World& Component::world() const {
    return *gameObject_->world();
}

void Component::SetEnabled(bool value) {
    world().SetComponentEnabled(this, value);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return world().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    world().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    // With no routines counted, the scheduler is not consulted at all.
    if (routineCount_ > 0)
        world().routines().StopAll(this);
}

void Component::ScheduleInvoke(const InvokeMember& member, float seconds) {
    world().ScheduleInvoke(this, member, seconds);
}

void Component::CancelInvokes(const InvokeMember& member, bool matchMember) {
    // A null member stands for every delayed call of this component.
    world().CancelInvokes(this, matchMember ? &member : nullptr);
}

bool Component::HasInvoke(const InvokeMember& member, bool matchMember) const {
    return world().HasInvoke(this, matchMember ? &member : nullptr);
}

}  // namespace Platform
