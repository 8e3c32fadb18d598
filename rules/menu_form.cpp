/*
 * Builds the popup menus that other windows borrow and binds their commands to actions. The
 * reserve menu's commands call the rules' procedures, which work on the popup target kept in the
 * shared state, so that target must be set before a command runs. The link menus open fixed
 * addresses through the links service. Code that changes a caption later reaches the item by name
 * through item().
 */
#include "rules/menu_form.h"

#include <stdexcept>

#include "rules/core/quests.h"
#include "rules/links.h"
#include "rules/mod_misc.h"
#include "ui/services.h"

namespace skw {

namespace {

// Captures only the pointer, so the address must outlive the menu, as the constants in links do.
// The links service is looked up when the item is clicked, not when the menu is built.
std::function<void()> openLink(const char* address) {
    // A link that cannot be opened is the shell's business: nothing is reported.
    return [address] { ui::services().links->open(address); };
}

}  // namespace

MenuForm::MenuForm()
    : ui::Form(kMenuFormName),
      mnu_ReserveMenu("mnu_ReserveMenu", "ReserveMenu"),
      mnu_FenmarchPop("mnu_FenmarchPop", "Morrowend"),
      mnu_Quorrel("mnu_Quorrel", "Quorrel"),
      mnu_Links("mnu_Links", "Links") {
    setCaption("Menu");
    mnu_ReserveMenu.add("mnu_ReservePoint", "&Reserve Skill Point", [] { ReserveSkillPoint(); });
    mnu_ReserveMenu.add("mnu_UseReserve", "&Use Reserved Point", [] { UseReservedPoint(); });
    mnu_ReserveMenu.add("mnu_ReserveSpacer", "-");
    // The quest items start with the caption for no points taken, such as "&Den Of Evil (Normal)";
    // addQuestPoint() and restoreQuestCaption() rewrite it as the count changes.
    mnu_ReserveMenu.add("mnu_DenOfEvil", questProcedureCaption(Quest::DenOfEvil, 0), [] { AddDenOfEvilPoint(); });
    mnu_ReserveMenu.add("mnu_BookOfSkill", questProcedureCaption(Quest::BookOfSkill, 0), [] { AddBookOfSkillPoint(); });
    mnu_ReserveMenu.add("mnu_DeathOfIzual", questProcedureCaption(Quest::DeathOfIzual, 0),
                        [] { AddDeathOfIzualPoint(); });
    mnu_ReserveMenu.add("mnu_Skillstats", "-");
    mnu_ReserveMenu.add("mnu_SkillInfo", "&Skill Stats", [] { mnu_SkillInfo_Click(); });

    mnu_FenmarchPop.add("mnu_FenmarchEmail", "Email Morrowend", openLink(links::kCreatorMail));
    mnu_FenmarchPop.add("mnu_FenmarchWeb", "Visit Website", openLink(links::kCreatorSite));

    mnu_Quorrel.add("mnu_QuorrelEmail", "Email Quorrel", openLink(links::kRedesignerMail));
    mnu_Quorrel.add("mnu_QuorrelSite", "Visit Website", openLink(links::kRedesignerSite));

    mnu_Links.add("mnu_Emberwatch", "Emberwatch", openLink(links::kGameMakerSite));
    mnu_Links.add("mnu_Gloamreach", links::kNetworkDomain, openLink(links::kNetworkSite));
    mnu_Links.add("mnu_Yarrowby", links::kFanSiteDomain, openLink(links::kFanSite));
    mnu_Links.add("mnu_Stockade", "The Stockade", openLink(links::kRedesignerSite));
}

// Searches under each of the four menus in turn and returns the first match, so item names must be
// unique across them. An unknown name throws instead of returning null, because callers use the
// reference at once.
ui::MenuItem& MenuForm::item(const std::string& name) {
    for (ui::MenuItem* root : {&mnu_ReserveMenu, &mnu_FenmarchPop, &mnu_Quorrel, &mnu_Links})
        if (ui::MenuItem* found = root->find(name)) return *found;
    throw std::out_of_range("frm_Menu has no item " + name);
}

void MenuForm::mnu_SkillInfo_Click() {
    // An open statistics window is unloaded first; otherwise get() would hand back the one built
    // for an earlier target.
    if (ui::IsFormLoaded("frm_SkillStats")) ui::Forms::unload("frm_SkillStats");
    ui::Forms::get("frm_SkillStats").Show();
}

MenuForm& frm_Menu() { return ui::Forms::get<MenuForm>(kMenuFormName); }

}  // namespace skw
