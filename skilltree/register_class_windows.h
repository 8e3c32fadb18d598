#pragma once

namespace skw {

// Makes the class windows known to the form registry.
void registerSkillTreeForms();

// The statistics window.
void registerStatsForms();

}  // namespace skw
