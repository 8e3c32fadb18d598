#include "ui/fontconfig_answers.h"

#include <atomic>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <vector>

namespace skw::ui {

namespace {

struct Substitution {
    FcConfig* config;  // referenced, so that it outlives the answer
    FcPattern* request;
    FcPattern* answer;
};

// Kept for the life of the process: a few small patterns.
std::mutex substitutionsGuard;
std::vector<Substitution>& substitutions() {
    static auto* kept = new std::vector<Substitution>;
    return *kept;
}
std::atomic<int> asked{0};
std::atomic<int> answered{0};

// Calls f(object, value, binding) for each value of `p`, objects in the
// pattern's own order, values in theirs; stops when f returns false.
template <typename F>
bool eachValue(const FcPattern* p, F f) {
    FcPatternIter it;
    FcPatternIterStart(p, &it);
    if (!FcPatternIterIsValid(p, &it)) return true;
    do {
        const char* object = FcPatternIterGetObject(p, &it);
        const int count = FcPatternIterValueCount(p, &it);
        for (int i = 0; i < count; ++i) {
            FcValue v;
            FcValueBinding b;
            if (FcPatternIterGetValue(p, &it, i, &v, &b) != FcResultMatch) return false;
            if (!f(object, v, b)) return false;
        }
    } while (FcPatternIterNext(p, &it));
    return true;
}

struct Value {
    const char* object;
    FcValue value;
    FcValueBinding binding;
};

std::vector<Value> valuesOf(const FcPattern* p) {
    std::vector<Value> values;
    eachValue(p, [&](const char* o, const FcValue& v, FcValueBinding b) {
        values.push_back({o, v, b});
        return true;
    });
    return values;
}

// Equal as the substitution sees them: its rules test values, and a rule
// that edits "the same" way copies the binding of the value it matched.
bool sameRequest(const FcPattern* a, const FcPattern* b) {
    if (FcPatternObjectCount(a) != FcPatternObjectCount(b)) return false;
    const std::vector<Value> va = valuesOf(a), vb = valuesOf(b);
    if (va.size() != vb.size()) return false;
    for (std::size_t i = 0; i < va.size(); ++i) {
        if (std::strcmp(va[i].object, vb[i].object) != 0 || va[i].binding != vb[i].binding ||
            va[i].value.type != vb[i].value.type || !FcValueEqual(va[i].value, vb[i].value))
            return false;
    }
    return true;
}

// An answer that can be written back exactly: the public calls add values
// strong or weak only.
bool writable(const FcPattern* answer) {
    return eachValue(answer, [](const char*, const FcValue&, FcValueBinding b) {
        return b == FcValueBindingStrong || b == FcValueBindingWeak;
    });
}

void writeAnswer(FcPattern* p, const FcPattern* answer) {
    std::vector<const char*> objects;
    eachValue(p, [&](const char* o, const FcValue&, FcValueBinding) {
        if (objects.empty() || std::strcmp(objects.back(), o) != 0) objects.push_back(o);
        return true;
    });
    for (const char* o : objects) FcPatternDel(p, o);
    eachValue(answer, [&](const char* o, const FcValue& v, FcValueBinding b) {
        if (b == FcValueBindingWeak)
            FcPatternAddWeak(p, o, v, FcTrue);
        else
            FcPatternAdd(p, o, v, FcTrue);
        return true;
    });
}

}  // namespace

FcPattern* engineRequestPattern(const EngineRequest& request) {
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcPatternAddString(p, FC_FILE, reinterpret_cast<const FcChar8*>(request.file.c_str()));
    FcPatternAddInteger(p, FC_INDEX, request.index);
    FcPatternAddDouble(p, FC_PIXEL_SIZE, request.pixelSize);
    return p;
}

void prepareSubstitutions(std::span<const EngineRequest> requests) {
    FcConfig* config = FcConfigReference(nullptr);
    if (!config) return;
    for (const EngineRequest& r : requests) {
        FcPattern* request = engineRequestPattern(r);
        FcPattern* answer = FcPatternDuplicate(request);
        if (FcConfigSubstitute(config, answer, FcMatchPattern) && writable(answer)) {
            const std::lock_guard lock(substitutionsGuard);
            substitutions().push_back({FcConfigReference(config), request, answer});
        } else {
            FcPatternDestroy(answer);
            FcPatternDestroy(request);
        }
    }
    FcConfigDestroy(config);
}

bool answerSubstitution(FcConfig* config, FcPattern* p, FcMatchKind kind) {
    if (kind != FcMatchPattern || !p) return false;
    asked.fetch_add(1, std::memory_order_relaxed);
    const std::lock_guard lock(substitutionsGuard);
    if (substitutions().empty()) return false;
    FcConfig* asked = config ? config : FcConfigGetCurrent();
    for (const Substitution& s : substitutions()) {
        if (s.config != asked || !sameRequest(s.request, p)) continue;
        writeAnswer(p, s.answer);
        answered.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    return false;
}

int substitutionsAsked() { return asked.load(std::memory_order_relaxed); }

int substitutionsAnswered() { return answered.load(std::memory_order_relaxed); }

FcPattern* matchOnlyFontOfFile(FcConfig* config, FcPattern* p) {
    FcChar8* file = nullptr;
    FcValue second;
    if (!p || FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGet(p, FC_FILE, 1, &second) != FcResultNoId)
        return nullptr;
    FcConfig* c = FcConfigReference(config);
    if (!c) return nullptr;
    FcPattern* only = nullptr;
    bool exact = true;  // false where the weighing might not put the file first
    for (FcSetName name : {FcSetSystem, FcSetApplication}) {
        FcFontSet* set = FcConfigGetFonts(c, name);
        if (!set) continue;
        for (int i = 0; exact && i < set->nfont; ++i) {
            FcChar8* f = nullptr;
            // A font with no file would tie with it on the file.
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &f) != FcResultMatch) {
                exact = false;
            } else if (std::strcmp(reinterpret_cast<const char*>(f), reinterpret_cast<const char*>(file)) == 0) {
                exact = !only;
                only = set->fonts[i];
            }
        }
    }
    FcPattern* match = nullptr;
    if (exact && only) {
        // Weighed alone it comes out as it does among all of them, and the
        // match marks its properties by how closely they matched.
        FcFontSet* alone = FcFontSetCreate();
        FcPatternReference(only);
        FcFontSetAdd(alone, only);
        FcResult result = FcResultNoMatch;
        match = FcFontSetMatch(c, &alone, 1, p, &result);
        FcFontSetDestroy(alone);
    }
    FcConfigDestroy(c);
    return match;
}

}  // namespace skw::ui
