#pragma once
// The character rules' shared state: the only state outside the windows'
// controls. One instance for the whole program; every window and module reads
// and writes it directly. Names are kept as the rest of the program knows them.

#include <string>

namespace skw {

struct MiscState {
    std::string UnavailMessage;  // reason of the last refused skill click
    int LevelUps = 0;            // levels gained; character level is LevelUps + 1
    int ClickedSkillPoints = 0;  // points of the clicked skill before the click
    int ReservedPoints = 0;
    std::string SelectedTree;  // SkillTreeCode of the popup target
    int SelectedSkill = 0;
    bool UseReserve = false;
    int DenOfEvilCount = 0;
    bool DenOfEvilPending = false;
    int BookOfSkillCount = 0;
    bool BookOfSkillPending = false;
    int DeathOfIzualCount = 0;
    bool DeathOfIzualPending = false;
    int SelectedSkillLevel = 0;
    int RandomClassRoll = 0;
    int RandomLevels = 0;
    std::string RandomClass;
    int RandomSkill = 0;
    int RandomSkillCap = 0;
    std::string RandomTrees;
    bool ClickRefused = false;
    bool RandomGenerating = false;
    int AttributePoints = 0;
    int AttributesSpent = 0;
    int GoldenBirdCount = 0;
};

// The one instance.
MiscState& misc();

// Back to the program-start values (tests start every case from here).
void resetMisc();

}  // namespace skw
