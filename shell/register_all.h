#pragma once

namespace skw {

// Makes every window of the program known to the form registry.
void registerAllForms();

}  // namespace skw
