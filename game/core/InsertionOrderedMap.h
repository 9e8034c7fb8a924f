#pragma once
// A small map that walks its entries in the order their keys were first added,
// for tables shown row by row in that order (kills per zombie kind, time per gun).

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Brisklet {

template <class Key, class Value>
class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // The value under key; an absent key is appended with a value-initialised value.
    Value& operator[](const Key& key) {
        if (Value* found = Lookup(*this, key)) return *found;
        return m_Entries.emplace_back(key, Value{}).second;
    }
    // The value under key, or nullptr.
    const Value* Find(const Key& key) const { return Lookup(*this, key); }

    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    template <class Self>
    static auto* Lookup(Self& self, const Key& key) {
        const auto it = std::ranges::find(self.m_Entries, key, &Entry::first);
        return it == self.m_Entries.end() ? nullptr : &it->second;
    }

    std::vector<Entry> m_Entries;
};

}  // namespace Brisklet
