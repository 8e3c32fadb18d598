// Fontconfig's answers given ahead or found by the file: each must be what
// fontconfig itself gives, value for value and binding for binding, and a
// question they cannot answer so must reach fontconfig.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QString>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "shell/main_select_form.h"
#include "ui/control_table.h"
#include "ui/fontconfig_answers.h"
#include "ui/fonts.h"

namespace {

using skw::ui::EngineRequest;

// This program's FcConfigSubstitute and FcFontMatch answer ahead; these are
// the library's own.
template <typename F>
F library(const char* name) {
    // `RTLD_NEXT` searches the libraries loaded after this program, which skips the program's own
    // functions of the same name. A plain call would compare the program's answers with
    // themselves.
    const auto f = reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
    if (!f) ADD_FAILURE() << "no " << name << " in the libraries";
    return f;
}
FcBool ownSubstitute(FcConfig* c, FcPattern* p, FcMatchKind k) {
    // Looked up once and kept. If the lookup failed, the result is false rather than a call
    // through a null pointer.
    static const auto f = library<FcBool (*)(FcConfig*, FcPattern*, FcMatchKind)>("FcConfigSubstitute");
    return f && f(c, p, k);
}
FcPattern* ownMatch(FcConfig* c, FcPattern* p, FcResult* r) {
    static const auto f = library<FcPattern* (*)(FcConfig*, FcPattern*, FcResult*)>("FcFontMatch");
    return f ? f(c, p, r) : nullptr;
}

// Every value of a pattern with its object and binding, in order.
std::vector<std::string> valuesAndBindings(const FcPattern* p) {
    std::vector<std::string> out;
    FcPatternIter it;
    FcPatternIterStart(p, &it);
    // The loop below reads before it advances, so a pattern with no objects has to leave here.
    if (!FcPatternIterIsValid(p, &it)) return out;
    do {
        const char* object = FcPatternIterGetObject(p, &it);
        for (int i = 0; i < FcPatternIterValueCount(p, &it); ++i) {
            FcValue v;
            FcValueBinding b;
            // The value still points into the pattern, so it is read here and not freed.
            FcPatternIterGetValue(p, &it, i, &v, &b);
            std::string value;
            if (v.type == FcTypeDouble) {
                // Every bit of it: printed as text, a double keeps six digits.
                char exact[40];
                // Hexadecimal notation is exact: 12.0 becomes "0x1.8p+3".
                std::snprintf(exact, sizeof exact, "%a", v.u.d);
                value = exact;
            } else {
                // Other types are written out by fontconfig itself, from a pattern holding this
                // one value. The text it returns is a separate allocation and has its own free.
                FcPattern* one = FcPatternCreate();
                FcPatternAdd(one, object, v, FcTrue);
                FcChar8* text = FcNameUnparse(one);
                value = reinterpret_cast<const char*>(text);
                FcStrFree(text);
                FcPatternDestroy(one);
            }
            // The type number is part of the line, so an integer 12 and a double 12 do not pass as
            // equal. Order counts too, since callers compare whole vectors.
            out.push_back(std::string(object) + " " + std::to_string(v.type) + " " + std::to_string(b) + " " + value);
        }
    } while (FcPatternIterNext(p, &it));
    return out;
}

std::string fileOf(const FcPattern* font) {
    FcChar8* file = nullptr;
    // The string belongs to the pattern, and returning `std::string` copies it, so the result
    // outlives the pattern. A font without a file gives an empty string.
    return FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<const char*>(file) : "";
}

std::string familyOf(const FcPattern* font) {
    FcChar8* family = nullptr;
    return FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch ? reinterpret_cast<const char*>(family)
                                                                            : "";
}

// A request for the first font of the system's set that is alone in its
// file, at `pixels`.
EngineRequest firstSystemFont(int pixels) {
    FcInit();
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetSystem);
    if (!set) return {};
    std::map<std::string, int> fontsInFile;
    // Counted over the whole set first, because one file can hold several fonts and a later entry
    // may share the file of an earlier one.
    for (int i = 0; i < set->nfont; ++i) ++fontsInFile[fileOf(set->fonts[i])];
    for (int i = 0; i < set->nfont; ++i) {
        if (fontsInFile[fileOf(set->fonts[i])] != 1) continue;
        // Stays 0 if the font's pattern carries no index.
        int index = 0;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        return {familyOf(set->fonts[i]), fileOf(set->fonts[i]), index, pixels};
    }
    // With no suitable font the request is empty, which callers detect by its empty `file`.
    return {};
}

TEST(FontconfigAnswers, TheStartWindowsAnswersAreFontconfigsOwn) {
    const std::vector<EngineRequest> requests = skw::ui::engineRequestsFor(skw::MainSelectForm::controlTable());
    // The decorative face in sizes and small capitals, its light weight, the list's face.
    ASSERT_GE(requests.size(), 5u);
    skw::ui::prepareAnswers(requests);
    for (const EngineRequest& r : requests) {
        SCOPED_TRACE(r.family + " " + r.file + " " + std::to_string(r.pixelSize));
        FcPattern* answered = skw::ui::engineRequestPattern(r);
        // Copied before either substitution runs, since both change the pattern in place and must
        // start from the same contents.
        FcPattern* own = FcPatternDuplicate(answered);
        EXPECT_TRUE(skw::ui::answerSubstitution(nullptr, answered, FcMatchPattern));
        ASSERT_TRUE(ownSubstitute(nullptr, own, FcMatchPattern));
        EXPECT_EQ(valuesAndBindings(answered), valuesAndBindings(own));

        // Then, as Qt goes on: the defaults, and the match.
        FcDefaultSubstitute(answered);
        FcDefaultSubstitute(own);
        // `answered` went through the prepared substitution and `own` through the library's, so
        // this compares the whole path to a font, not the match alone. Both matches are new
        // patterns that the test must destroy.
        FcPattern* answeredMatch = skw::ui::matchOnlyFontOfFile(nullptr, answered);
        FcResult result = FcResultNoMatch;
        FcPattern* ownMatched = ownMatch(nullptr, own, &result);
        ASSERT_TRUE(answeredMatch && ownMatched);
        EXPECT_EQ(valuesAndBindings(answeredMatch), valuesAndBindings(ownMatched));
        FcPatternDestroy(ownMatched);
        FcPatternDestroy(answeredMatch);
        FcPatternDestroy(own);
        FcPatternDestroy(answered);
    }
}

TEST(FontconfigAnswers, OnlyAKeptRequestInItsOwnConfigurationIsAnswered) {
    const EngineRequest kept = firstSystemFont(14);
    ASSERT_FALSE(kept.file.empty());
    skw::ui::prepareAnswers(std::vector{kept});
    FcConfig* empty = FcConfigCreate();

    struct Case {
        const char* what;
        EngineRequest request;
        void (*change)(FcPattern*);
        FcConfig* config;
        FcMatchKind kind;
        bool answered;
    };
    EngineRequest otherSize = kept;
    otherSize.pixelSize = 15;
    // The order matters, as all cases share the one answer prepared above. The refused cases come
    // first and must not use it up; the kept request then takes it, and asking again finds it
    // gone.
    const Case cases[] = {
        {"another size", otherSize, nullptr, nullptr, FcMatchPattern, false},
        {"a font's substitution", kept, nullptr, nullptr, FcMatchFont, false},
        {"another configuration", kept, nullptr, empty, FcMatchPattern, false},
        {"a weight added", kept, [](FcPattern* p) { FcPatternAddInteger(p, FC_WEIGHT, FC_WEIGHT_BOLD); }, nullptr,
         FcMatchPattern, false},
        {"the family bound weakly", kept,
         [](FcPattern* p) {
             FcValue family;
             FcPatternGet(p, FC_FAMILY, 0, &family);
             // The name is copied out because deleting the family from the pattern may free the
             // string that `family` points to.
             const std::string name = reinterpret_cast<const char*>(family.u.s);
             FcPatternDel(p, FC_FAMILY);
             FcPatternAddWeak(p, FC_FAMILY, FcValue{FcTypeString, {reinterpret_cast<const FcChar8*>(name.c_str())}},
                              FcTrue);
         },
         nullptr, FcMatchPattern, false},
        {"the family in other letters", kept,
         [](FcPattern* p) {
             FcChar8* family = nullptr;
             FcPatternGetString(p, FC_FAMILY, 0, &family);
             std::string changed = reinterpret_cast<const char*>(family);
             // Swaps the case of each letter, so "Arial" becomes "aRIAL". Fontconfig ignores case
             // when it compares families, but a kept answer must not be given for another
             // spelling.
             for (char& ch : changed)
                 ch = static_cast<char>(std::islower(static_cast<unsigned char>(ch)) ? std::toupper(ch)
                                                                                     : std::tolower(ch));
             FcPatternDel(p, FC_FAMILY);
             FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(changed.c_str()));
         },
         nullptr, FcMatchPattern, false},
        {"the kept request", kept, nullptr, nullptr, FcMatchPattern, true},
        {"the kept request again, once answered", kept, nullptr, nullptr, FcMatchPattern, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FcPattern* p = skw::ui::engineRequestPattern(c.request);
        if (c.change) c.change(p);
        const std::vector<std::string> before = valuesAndBindings(p);
        EXPECT_EQ(skw::ui::answerSubstitution(c.config, p, c.kind), c.answered);
        // A refused question goes on to fontconfig, so the pattern must reach it exactly as it was
        // asked.
        if (!c.answered) EXPECT_EQ(valuesAndBindings(p), before);
        FcPatternDestroy(p);
    }

    FcConfigDestroy(empty);
}

TEST(FontconfigAnswers, TheMatchByFileIsFontconfigsOwnForEveryFont) {
    FcInit();
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetSystem);
    ASSERT_TRUE(set && set->nfont > 0);
    std::map<std::string, int> fontsInFile;
    for (int i = 0; i < set->nfont; ++i) ++fontsInFile[fileOf(set->fonts[i])];
    for (int i = 0; i < set->nfont; ++i) {
        for (int pixels : {9, 16}) {
            int index = 0;
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            const EngineRequest r{familyOf(set->fonts[i]), fileOf(set->fonts[i]), index, pixels};
            SCOPED_TRACE(r.file + " " + std::to_string(pixels));
            // As Qt asks: substituted, defaults filled in, then matched.
            FcPattern* p = skw::ui::engineRequestPattern(r);
            // Calls the library directly, so this test rests on the match by file alone and not on
            // any prepared answers.
            ownSubstitute(nullptr, p, FcMatchPattern);
            FcDefaultSubstitute(p);
            FcResult result = FcResultNoMatch;
            FcPattern* own = ownMatch(nullptr, p, &result);
            FcPattern* byFile = skw::ui::matchOnlyFontOfFile(nullptr, p);
            ASSERT_TRUE(own);
            // Where several fonts share a file, the file name does not settle which one is meant,
            // so the lookup must return null. For a font alone in its file, the result must equal
            // the library's in every value and binding.
            if (fontsInFile[r.file] > 1) {
                EXPECT_FALSE(byFile) << "a file of several fonts";
            } else {
                ASSERT_TRUE(byFile);
                EXPECT_EQ(valuesAndBindings(byFile), valuesAndBindings(own));
            }
            if (byFile) FcPatternDestroy(byFile);
            FcPatternDestroy(own);
            FcPatternDestroy(p);
        }
    }
}

TEST(FontconfigAnswers, WhatTheFileDoesNotDecideIsLeftToFontconfig) {
    const EngineRequest font = firstSystemFont(12);
    ASSERT_FALSE(font.file.empty());
    // Tells whether the request, after an optional change, is matched by its file. The pattern
    // goes in without substitution or defaults, so only what `engineRequestPattern` and `change`
    // put there can matter.
    auto match = [](FcConfig* config, void (*change)(FcPattern*), const EngineRequest& r) {
        FcPattern* p = skw::ui::engineRequestPattern(r);
        if (change) change(p);
        FcPattern* m = skw::ui::matchOnlyFontOfFile(config, p);
        const bool found = m != nullptr;
        if (m) FcPatternDestroy(m);
        FcPatternDestroy(p);
        return found;
    };
    EngineRequest missing = font;
    missing.file = "/nowhere/no such font.ttf";
    // The unchanged request is found, which shows that the refusals below come from the change
    // made in each.
    EXPECT_TRUE(match(nullptr, nullptr, font));
    EXPECT_FALSE(match(
        nullptr, [](FcPattern* p) { FcPatternDel(p, FC_FILE); }, font))
        << "no file";
    EXPECT_FALSE(match(nullptr, nullptr, missing)) << "a file no font is in";
    // The second name is added after the font's own, so a lookup that read only the first file
    // would still find a font.
    EXPECT_FALSE(match(
        nullptr, [](FcPattern* p) { FcPatternAddString(p, FC_FILE, reinterpret_cast<const FcChar8*>("/x.ttf")); },
        font))
        << "two files";

    // A configuration of its own, holding the font alone, then beside a
    // second font from the same file, and beside a font with no file.
    for (int extra : {0, 1, 2}) {
        SCOPED_TRACE(extra);
        FcConfig* config = FcConfigCreate();
        ASSERT_TRUE(FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(font.file.c_str())));
        FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
        // Exactly one font is expected because `firstSystemFont` picks a font that is alone in its
        // file.
        ASSERT_TRUE(fonts && fonts->nfont == 1);
        // The set takes ownership of what is added and frees it with the configuration. A
        // duplicate is needed, as the same pointer twice would be freed twice.
        if (extra == 1) FcFontSetAdd(fonts, FcPatternDuplicate(fonts->fonts[0]));
        if (extra == 2)
            FcFontSetAdd(fonts,
                         FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, "Nameless", static_cast<char*>(nullptr)));
        // Only the font alone is matched. Beside a second font from its file, or one that names no
        // file, the lookup must decline.
        EXPECT_EQ(match(config, nullptr, font), extra == 0);
        FcConfigDestroy(config);
    }
}

// Answers worked out in a configuration that has since been replaced are
// not given, and are dropped: the configuration comes back, and still they
// are not given.
TEST(FontconfigAnswers, AnswersOfAReplacedConfigurationAreDropped) {
    const EngineRequest kept = firstSystemFont(17);
    ASSERT_FALSE(kept.file.empty());
    skw::ui::prepareAnswers(std::vector{kept});
    // Takes a reference to the current configuration, which keeps it alive once it is replaced so
    // that it can be put back below.
    FcConfig* first = FcConfigReference(nullptr);
    auto answered = [&] {
        FcPattern* p = skw::ui::engineRequestPattern(kept);
        const bool given = skw::ui::answerSubstitution(nullptr, p, FcMatchPattern);
        FcPatternDestroy(p);
        return given;
    };
    ASSERT_TRUE(FcConfigSetCurrent(FcInitLoadConfigAndFonts()));
    EXPECT_FALSE(answered());
    ASSERT_TRUE(FcConfigSetCurrent(first));
    // No answer has been given yet in this test, so this refusal cannot come from an answer being
    // used up. The answers went when the configuration changed.
    EXPECT_FALSE(answered());
    FcConfigDestroy(first);
}

// Qt's own requests, as it lays out the start window's text in a thread of
// its own (Qt keeps its font engines for each thread, so they are all made
// afresh there): every one is answered from those worked out ahead.
TEST(FontconfigAnswers, QtsRequestsForTheStartWindowsTextAreAllAnsweredAhead) {
    const auto table = skw::MainSelectForm::controlTable();
    const std::vector<EngineRequest> requests = skw::ui::engineRequestsFor(table);
    ASSERT_FALSE(requests.empty());
    skw::ui::prepareAnswers(requests);
    // The counters run on across the whole process and other tests add to them, so only the
    // differences are compared.
    const int asked = skw::ui::substitutionsAsked(), answered = skw::ui::substitutionsAnswered();
    std::thread([&] {
        skw::ui::loadCaptionFonts(table);
        // Asking for the height makes Qt load the font engine, which is what sends the request to
        // fontconfig. Controls without a font family are passed over.
        for (const skw::ui::ControlSpec& c : table)
            if (c.font.family) QFontMetricsF(skw::ui::font(c.font)).height();
    }).join();
    // As many questions as prepared requests, and as many answers: a request missing from the
    // list, or one prepared but not asked for, would upset one of the two counts.
    EXPECT_EQ(skw::ui::substitutionsAsked() - asked, static_cast<int>(requests.size()));
    EXPECT_EQ(skw::ui::substitutionsAnswered() - answered, static_cast<int>(requests.size()));
}

}  // namespace
