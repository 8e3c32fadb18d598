#pragma once

namespace skw {

// Fills the class registry with the five classes.
void registerClasses();

// Makes every window of the program known to the form registry, the class
// registry first, since the class windows are made from it.
void registerAllForms();

}  // namespace skw
