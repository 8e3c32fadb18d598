// Fontconfig's two functions that Qt calls for every new font engine, put in
// front of the library's own: they answer from ui/fontconfig_answers.h where
// that can answer as fontconfig would (it says where that falls short), and
// hand on the rest. The program exports both names (see CMakeLists.txt), and
// its own definitions come first in the dynamic linker's search, so Qt's
// calls reach these. Whether fontconfig's calls within itself do depends on
// how it was built; either way they are handed on.

#include <dlfcn.h>

#include "ui/fontconfig_answers.h"

namespace {

template <typename F>
F library(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" FcBool FcConfigSubstitute(FcConfig* config, FcPattern* p, FcMatchKind kind) {
    if (skw::ui::answerSubstitution(config, p, kind)) return FcTrue;
    static const auto substitute = library<FcBool (*)(FcConfig*, FcPattern*, FcMatchKind)>("FcConfigSubstitute");
    return substitute ? substitute(config, p, kind) : FcFalse;
}

extern "C" FcPattern* FcFontMatch(FcConfig* config, FcPattern* p, FcResult* result) {
    if (FcPattern* match = skw::ui::matchOnlyFontOfFile(config, p, result)) return match;
    static const auto match = library<FcPattern* (*)(FcConfig*, FcPattern*, FcResult*)>("FcFontMatch");
    if (match) return match(config, p, result);
    *result = FcResultNoMatch;
    return nullptr;
}
