#include "ui/fontconfig_answers.h"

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

// Equal as fontconfig's rules and weighing see them: they test values, a
// rule that edits "the same" way copies the binding of the value it matched,
// and the weighing tells strong values from weak ones.
bool same(const std::vector<Value>& a, const std::vector<Value>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::strcmp(a[i].object, b[i].object) != 0 || a[i].binding != b[i].binding ||
            a[i].value.type != b[i].value.type || !FcValueEqual(a[i].value, b[i].value))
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

// Kept until given: Qt keeps the engine an answer was asked for, so the
// same request comes again only from another thread, which fontconfig
// answers itself.
std::mutex answersGuard;
std::vector<Answer>& answers() {
    static auto* kept = new std::vector<Answer>;
    return *kept;
}
std::atomic<int> substitutionsAskedCount{0}, substitutionsAnsweredCount{0};

// The public calls add values strong or weak only.
bool writable(const std::vector<Value>& values) {
    for (const Value& v : values)
        if (v.binding != FcValueBindingStrong && v.binding != FcValueBindingWeak) return false;
    return true;
}

void write(FcPattern* p, const std::vector<Value>& values) {
    for (const Value& v : valuesOf(p)) FcPatternDel(p, v.object);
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

FcConfig* configAsked(FcConfig* config) { return config ? config : FcConfigGetCurrent(); }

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
    for (const EngineRequest& r : requests) {
        FcPattern* request = engineRequestPattern(r);
        FcPattern* substituted = FcPatternDuplicate(request);
        if (!FcConfigSubstitute(config, substituted, FcMatchPattern)) {
            FcPatternDestroy(substituted);
            FcPatternDestroy(request);
            continue;
        }
        Kept substitution = keep(substituted);
        if (!writable(substitution.values)) {
            FcPatternDestroy(substituted);
            FcPatternDestroy(request);
            continue;
        }
        const std::lock_guard lock(answersGuard);
        answers().push_back({FcConfigReference(config), keep(request), std::move(substitution)});
    }
    FcConfigDestroy(config);
}

bool answerSubstitution(FcConfig* config, FcPattern* p, FcMatchKind kind) {
    if (kind != FcMatchPattern || !p) return false;
    substitutionsAskedCount.fetch_add(1, std::memory_order_relaxed);
    const std::lock_guard lock(answersGuard);
    if (answers().empty()) return false;
    FcConfig* asked = configAsked(config);
    const std::vector<Value> values = valuesOf(p);
    for (auto a = answers().begin(); a != answers().end(); ++a) {
        if (a->config != asked || !same(values, a->request.values)) continue;
        write(p, a->substituted.values);
        substitutionsAnsweredCount.fetch_add(1, std::memory_order_relaxed);
        FcPatternDestroy(a->request.pattern);
        FcPatternDestroy(a->substituted.pattern);
        FcConfigDestroy(a->config);
        answers().erase(a);
        return true;
    }
    return false;
}

int substitutionsAsked() { return substitutionsAskedCount.load(std::memory_order_relaxed); }

int substitutionsAnswered() { return substitutionsAnsweredCount.load(std::memory_order_relaxed); }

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
