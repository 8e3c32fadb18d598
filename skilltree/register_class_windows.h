#pragma once

namespace skw {

// Makes the window of every registered class known to the form registry.
void registerSkillTreeForms();

// The statistics window.
void registerStatsForms();

}  // namespace skw
