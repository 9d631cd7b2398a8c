/*
 * Holds each thread's ambient owner, which a Scope replaces and later restores.
 */
#include "platform/runtime/owner.h"

namespace platform {

namespace {
thread_local OwnerRef current_owner;
}

// Derived members are already destroyed when these clean-ups run.
Owner::~Owner() { lifetime_.End(); }

const OwnerRef& AmbientOwner::Current() { return current_owner; }

void AmbientOwner::Set(OwnerRef owner) { current_owner = std::move(owner); }

AmbientOwner::Scope::Scope(OwnerRef owner) : saved_(current_owner) { current_owner = std::move(owner); }

// Also undoes any Set made within the scope.
AmbientOwner::Scope::~Scope() { current_owner = std::move(saved_); }

}  // namespace platform
