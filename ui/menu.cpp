/*
 * Builds a tree of menu items, each owning its children, and filters one level of it for a popup.
 */
#include "ui/menu.h"

namespace skw::ui {

MenuItem::MenuItem(std::string name, std::string caption, std::function<void()> command)
    : name_(std::move(name)), caption_(std::move(caption)), command_(std::move(command)) {}

MenuItem& MenuItem::add(std::string name, std::string caption, std::function<void()> command) {
    items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption), std::move(command)));
    // Stays valid as more items are added, since the vector moves only the pointers.
    return *items_.back();
}

// Depth first, this item included, so the earliest of duplicate names wins.
MenuItem* MenuItem::find(const std::string& name) {
    if (name_ == name) return this;
    for (auto& item : items_)
        if (MenuItem* found = item->find(name)) return found;
    return nullptr;
}

std::vector<MenuItem*> MenuItem::offered() const {
    std::vector<MenuItem*> out;
    for (const auto& item : items_) {
        if (!item->Visible()) continue;
        // Tested against what was kept, so "-", A, "-", hidden B, "-", C gives A, "-", C.
        if (item->isSeparator() && (out.empty() || out.back()->isSeparator())) continue;
        out.push_back(item.get());
    }
    while (!out.empty() && out.back()->isSeparator()) out.pop_back();
    return out;
}

}  // namespace skw::ui
