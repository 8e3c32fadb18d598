// Fontconfig's two functions that Qt calls for every new font engine, put in
// front of the library's own: they answer from ui/fontconfig_answers.h where
// that can answer exactly as fontconfig would, and hand on the rest. A
// program's own definition comes first in the dynamic linker's search, so Qt's
// calls reach these; fontconfig's calls within itself do not.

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
    if (FcPattern* match = skw::ui::matchOnlyFontOfFile(config, p)) {
        *result = FcResultMatch;
        return match;
    }
    static const auto match = library<FcPattern* (*)(FcConfig*, FcPattern*, FcResult*)>("FcFontMatch");
    if (match) return match(config, p, result);
    *result = FcResultNoMatch;
    return nullptr;
}
