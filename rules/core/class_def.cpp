#include "rules/core/class_def.h"

#include <stdexcept>
#include <string>

namespace skw {

namespace {

struct Registry {
    std::array<const ClassDef*, std::size(kAllClasses)> byClass{};
    std::vector<const ClassDef*> all;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::size_t slot(CharClass c) { return static_cast<std::size_t>(c); }

}  // namespace

void registerClassDef(const ClassDef& def) {
    Registry& r = registry();
    r.byClass.at(slot(def.charClass)) = &def;
    r.all.clear();
    for (CharClass c : kAllClasses)
        if (const ClassDef* d = r.byClass[slot(c)]) r.all.push_back(d);
}

const ClassDef* findClassDef(CharClass c) {
    const Registry& r = registry();
    return slot(c) < r.byClass.size() ? r.byClass[slot(c)] : nullptr;
}

const ClassDef& classDef(CharClass c) {
    if (const ClassDef* d = findClassDef(c)) return *d;
    throw std::out_of_range(std::string("no class registered as ") + className(c));
}

const std::vector<const ClassDef*>& allClassDefs() { return registry().all; }

}  // namespace skw
