// The class registry: what the shared code gets when it asks for a class.

#include <gtest/gtest.h>

#include "rules/core/class_def.h"
#include "rules/core/tree_codes.h"

namespace skw {
namespace {

TEST(ClassRegistry, HoldsTheFiveClassesInTheirOrder) {
    const std::vector<const ClassDef*>& all = allClassDefs();
    ASSERT_EQ(all.size(), std::size(kAllClasses));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->charClass, kAllClasses[i]);
        EXPECT_EQ(&classDef(kAllClasses[i]), all[i]);
        EXPECT_EQ(findClassDef(kAllClasses[i]), all[i]);
    }
}

TEST(ClassRegistry, EachClassIsNamedAndPlacedAsTheTreeCodesSay) {
    for (CharClass c : kAllClasses) {
        const ClassDef& def = classDef(c);
        EXPECT_STREQ(def.windowName, classWindowName(c));
        for (int t = 1; t <= 3; ++t) {
            // The statistics window finds a tree's sheets by its code's class and number.
            const TreeCodeInfo* code = treeCodeOf(c, t);
            ASSERT_NE(code, nullptr) << className(c) << " " << t;
            EXPECT_STREQ(def.trees[t - 1]->code, code->code);
            EXPECT_EQ(def.trees[t - 1]->treeNumber, t) << code->code;
            EXPECT_NE(def.stats[t - 1], nullptr) << code->code;
        }
    }
}

TEST(ClassRegistry, RegisteringAClassAgainReplacesIt) {
    const ClassDef& original = classDef(CharClass::Paladin);
    ClassDef copy = original;
    registerClassDef(copy);
    EXPECT_EQ(&classDef(CharClass::Paladin), &copy);
    EXPECT_EQ(allClassDefs().size(), std::size(kAllClasses));
    registerClassDef(original);
    EXPECT_EQ(&classDef(CharClass::Paladin), &original);
}

}  // namespace
}  // namespace skw
