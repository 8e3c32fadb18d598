#include "ui/fontconfig_answers.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <vector>

namespace skw::ui {

namespace {

struct Value {
    const char* object;
    FcValue value;  // pointing into the pattern it was read from
    FcValueBinding binding;
};

// Every value of `p`, objects in the pattern's own order, values in theirs.
std::vector<Value> valuesOf(const FcPattern* p) {
    std::vector<Value> values;
    FcPatternIter it;
    FcPatternIterStart(p, &it);
    if (!FcPatternIterIsValid(p, &it)) return values;
    do {
        const char* object = FcPatternIterGetObject(p, &it);
        const int count = FcPatternIterValueCount(p, &it);
        for (int i = 0; i < count; ++i) {
            Value v{object, {}, FcValueBindingStrong};
            if (FcPatternIterGetValue(p, &it, i, &v.value, &v.binding) == FcResultMatch) values.push_back(v);
        }
    } while (FcPatternIterNext(p, &it));
    return values;
}

// The same value, to the letter and the bit. Fontconfig's own equality is
// looser (strings regardless of case, a range within another), but an answer
// puts the kept request's values in place of the asked ones, so they must be
// the asked ones.
bool identical(const FcValue& a, const FcValue& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case FcTypeVoid:
        case FcTypeUnknown: return false;
        case FcTypeInteger: return a.u.i == b.u.i;
        case FcTypeDouble: return a.u.d == b.u.d;
        case FcTypeBool: return a.u.b == b.u.b;
        case FcTypeString:
            return std::strcmp(reinterpret_cast<const char*>(a.u.s), reinterpret_cast<const char*>(b.u.s)) == 0;
        case FcTypeMatrix: return FcMatrixEqual(a.u.m, b.u.m);
        case FcTypeCharSet: return FcCharSetEqual(a.u.c, b.u.c);
        case FcTypeFTFace: return a.u.f == b.u.f;
        case FcTypeLangSet: return FcLangSetEqual(a.u.l, b.u.l);
        case FcTypeRange: {
            double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
            return FcRangeGetDouble(a.u.r, &a0, &a1) && FcRangeGetDouble(b.u.r, &b0, &b1) && a0 == b0 && a1 == b1;
        }
    }
    return false;
}

// The same request as the substitution sees it: its rules test values, and
// a rule that edits "the same" way copies the binding of the value it matched.
bool same(const std::vector<Value>& a, const std::vector<Value>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::strcmp(a[i].object, b[i].object) != 0 || a[i].binding != b[i].binding ||
            !identical(a[i].value, b[i].value))
            return false;
    }
    return true;
}

// A pattern and its values, read once.
struct Kept {
    FcPattern* pattern = nullptr;
    std::vector<Value> values;
};

Kept keep(FcPattern* p) { return {p, valuesOf(p)}; }

// One request worked out ahead, and fontconfig's substitution of it. The
// match that Qt asks for next is found by the file (matchOnlyFontOfFile())
// rather than kept: that costs little, and keeping it would double the
// memory held.
struct Answer {
    FcConfig* config;  // referenced, so that it outlives the answer
    Kept request;
    Kept substituted;
};

// Kept until given, each for the one engine it was worked out for; should Qt
// make that engine again, fontconfig answers itself. Answers worked out in a
// configuration that is no longer the current one are dropped, so that they
// do not hold it. Neither is ever destroyed, so that a thread still running
// as the program ends finds both.
std::mutex& answersGuard() {
    static auto* guard = new std::mutex;
    return *guard;
}
std::vector<Answer>& answers() {
    static auto* kept = new std::vector<Answer>;
    return *kept;
}

void forget(const Answer& a) {
    FcPatternDestroy(a.request.pattern);
    FcPatternDestroy(a.substituted.pattern);
    FcConfigDestroy(a.config);
}

// Set while this thread works answers out: its own substitutions go to
// fontconfig, not to the answers it kept before.
thread_local bool preparing = false;
std::atomic<int> substitutionsAskedCount{0}, substitutionsAnsweredCount{0};

// The public calls add values strong or weak only.
bool writable(const std::vector<Value>& values) {
    for (const Value& v : values)
        if (v.binding != FcValueBindingStrong && v.binding != FcValueBindingWeak) return false;
    return true;
}

// `asked` are p's values, objects in order.
void write(FcPattern* p, const std::vector<Value>& asked, const std::vector<Value>& values) {
    for (std::size_t i = 0; i < asked.size(); ++i)
        if (i == 0 || std::strcmp(asked[i - 1].object, asked[i].object) != 0) FcPatternDel(p, asked[i].object);
    // Each object's values go in last first, each at the front of its list:
    // added at the end, every value would walk the whole list.
    std::size_t end = values.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && std::strcmp(values[begin - 1].object, values[end - 1].object) == 0) --begin;
        for (std::size_t i = end; i-- > begin;) {
            if (values[i].binding == FcValueBindingWeak)
                FcPatternAddWeak(p, values[i].object, values[i].value, FcFalse);
            else
                FcPatternAdd(p, values[i].object, values[i].value, FcFalse);
        }
        end = begin;
    }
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

void prepareAnswers(std::span<const EngineRequest> requests) {
    FcConfig* config = FcConfigReference(nullptr);
    if (!config) return;
    preparing = true;
    for (const EngineRequest& r : requests) {
        FcPattern* request = engineRequestPattern(r);
        FcPattern* substituted = FcPatternDuplicate(request);
        Kept substitution;
        if (FcConfigSubstitute(config, substituted, FcMatchPattern)) substitution = keep(substituted);
        if (substitution.pattern && writable(substitution.values)) {
            const std::lock_guard lock(answersGuard());
            answers().push_back({FcConfigReference(config), keep(request), std::move(substitution)});
            continue;
        }
        FcPatternDestroy(substituted);
        FcPatternDestroy(request);
    }
    preparing = false;
    FcConfigDestroy(config);
}

bool answerSubstitution(FcConfig* config, FcPattern* p, FcMatchKind kind) {
    if (kind != FcMatchPattern || !p || preparing) return false;
    substitutionsAskedCount.fetch_add(1, std::memory_order_relaxed);
    // Outside the lock: with no configuration current, this loads one.
    FcConfig* current = FcConfigGetCurrent();
    FcConfig* asked = config ? config : current;
    const std::lock_guard lock(answersGuard());
    std::vector<Answer>& kept = answers();
    if (kept.empty()) return false;
    // A configuration replaced since, as by FcInitBringUptoDate(), has no
    // further use for its answers.
    std::erase_if(kept, [&](const Answer& a) {
        if (a.config == current || a.config == asked) return false;
        forget(a);
        return true;
    });
    const std::vector<Value> values = valuesOf(p);
    for (auto a = kept.begin(); a != kept.end(); ++a) {
        if (a->config != asked || !same(values, a->request.values)) continue;
        write(p, values, a->substituted.values);
        substitutionsAnsweredCount.fetch_add(1, std::memory_order_relaxed);
        forget(*a);
        kept.erase(a);
        return true;
    }
    return false;
}

int substitutionsAsked() { return substitutionsAskedCount.load(std::memory_order_relaxed); }

int substitutionsAnswered() { return substitutionsAnsweredCount.load(std::memory_order_relaxed); }

FcPattern* matchOnlyFontOfFile(FcConfig* config, FcPattern* p, FcResult* result) {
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
        if (FcFontSet* alone = FcFontSetCreate()) {
            FcPatternReference(only);
            if (FcFontSetAdd(alone, only)) {
                FcResult own = FcResultNoMatch;
                match = FcFontSetMatch(c, &alone, 1, p, &own);
                if (match && result) *result = own;
            } else {
                FcPatternDestroy(only);
            }
            FcFontSetDestroy(alone);
        }
    }
    FcConfigDestroy(c);
    return match;
}

}  // namespace skw::ui
