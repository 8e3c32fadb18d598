#pragma once

namespace skw {

// Makes the rules' windows known to the form registry.
void registerRulesForms();

}  // namespace skw
