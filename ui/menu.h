#pragma once
// Popup menus: a tree of items with captions ("&" marks the access key, "-"
// makes a separator), visibility and a command.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skw::ui {

class MenuItem {
public:
    MenuItem(std::string name, std::string caption, std::function<void()> command = {});
    const std::string& name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    bool Visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool isSeparator() const { return caption_ == "-"; }

    MenuItem& add(std::string name, std::string caption, std::function<void()> command = {});
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
    MenuItem* find(const std::string& name);

    // The items a popup offers: visible ones, with separators that would
    // stand first, last or twice in a row folded away.
    std::vector<MenuItem*> offered() const;

    void Click() const {
        if (command_) command_();
    }

private:
    std::string name_, caption_;
    bool visible_ = true;
    std::function<void()> command_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace skw::ui
