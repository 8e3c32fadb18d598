#pragma once
// Two of fontconfig's answers that Qt asks for on the drawing thread, given
// sooner.
//
// For every font engine it makes, Qt asks fontconfig what the system's rules
// make of the request (FcConfigSubstitute) and which font answers it best
// (FcFontMatch), about a million instructions each; the start window makes
// nine engines before it can be drawn. Both answers depend only on the
// request, the configuration and the process, and Qt's request names the
// font's file. So the substitutions for the fonts a window will ask for can
// be worked out on another thread beforehand, and the best font is the only
// one in that file, found without weighing the others.
//
// The program puts both in front of fontconfig's own functions (see
// app/fontconfig_hooks.cpp); whatever they cannot answer as fontconfig would
// goes to fontconfig. A configuration is told from another by its address:
// rules loaded into the current one later (FcConfigParseAndLoad) would leave
// the answers worked out before them stale, and the program loads none.

#include <fontconfig/fontconfig.h>

#include <span>
#include <string>

namespace skw::ui {

// One font engine's request as Qt puts it to fontconfig.
struct EngineRequest {
    std::string family;
    std::string file;
    int index = 0;
    int pixelSize = 0;

    bool operator==(const EngineRequest&) const = default;
};

// The request's pattern, built as Qt builds it; the caller destroys it.
FcPattern* engineRequestPattern(const EngineRequest& request);

// Works out and keeps the substitution of each request in the current
// configuration. Any thread; the answers can be asked for while it runs.
void prepareAnswers(std::span<const EngineRequest> requests);

// Where `p` is a kept request, with the same values and bindings, and
// `config` is the one it was worked out in, makes `p` what fontconfig's
// substitution would and returns true; otherwise leaves `p` as it is and
// returns false. Each kept answer is given once.
bool answerSubstitution(FcConfig* config, FcPattern* p, FcMatchKind kind);

// How many pattern substitutions answerSubstitution() has been asked for,
// and how many of them it gave, so far.
int substitutionsAsked();
int substitutionsAnswered();

// What FcFontMatch returns for `p`, and in `result` what it reports, where
// `p` names one file and exactly one of the configuration's fonts is in that
// file (a file beats every other property in fontconfig's weighing);
// otherwise null, with `result` left alone. The others are not weighed, so a
// font among them whose properties fontconfig cannot compare, which would
// fail the whole match, goes unnoticed; fontconfig checks the types of the
// properties it knows as fonts are added, so only a property of its own
// naming could. The caller destroys the match.
FcPattern* matchOnlyFontOfFile(FcConfig* config, FcPattern* p, FcResult* result = nullptr);

}  // namespace skw::ui
