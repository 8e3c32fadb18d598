#pragma once
// The hidden window that owns every popup menu of the program. It is never
// shown; other windows pop its menus up over themselves.

#include "ui/form.h"
#include "ui/menu.h"

namespace skw {

class MenuForm : public ui::Form {
public:
    MenuForm();

    ui::MenuItem mnu_ReserveMenu;
    ui::MenuItem mnu_FenmarchPop;
    ui::MenuItem mnu_Quorrel;
    ui::MenuItem mnu_Links;

    // Items of the reserve menu and the link menus, by name.
    ui::MenuItem& item(const std::string& name);
    ui::MenuItem& mnu_ReserveSpacer() { return item("mnu_ReserveSpacer"); }
    ui::MenuItem& mnu_DenOfEvil() { return item("mnu_DenOfEvil"); }
    ui::MenuItem& mnu_BookOfSkill() { return item("mnu_BookOfSkill"); }
    ui::MenuItem& mnu_DeathOfIzual() { return item("mnu_DeathOfIzual"); }

    // The Skill Stats command: a fresh statistics window for the popup target.
    static void mnu_SkillInfo_Click();
};

// The menu window, created hidden on first use.
MenuForm& frm_Menu();

inline constexpr const char* kMenuFormName = "frm_Menu";

}  // namespace skw
