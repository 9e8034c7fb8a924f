/*
 * Feeds small fixed inputs to range algorithms, a map's key view, floating-point from_chars and a
 * coroutine resumed by hand, and writes the outcomes as text. The four groups share no data; they
 * append to one stream that LibraryCases creates and returns as a string, so the order of its
 * calls is the order of the lines. Iterators are turned into positions or values before printing,
 * which keeps the text the same from run to run.
 */
#include "toolchain/web/check/LibraryCases.h"

#include <algorithm>
#include <charconv>
#include <coroutine>
#include <map>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace WebCheck {
namespace {

// The sorts and searches look at Key alone; Tag tells items with equal keys apart, so the printed
// order shows whether a sort was stable.
struct Item {
    int Key;
    char Tag;
};

// Each value is followed by a space, the last one too, and an empty list gives an empty text.
std::string Show(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) text += std::to_string(value) + " ";
    return text;
}

std::string Show(const std::vector<Item>& items) {
    std::string text;
    for (const Item& item : items) text += std::to_string(item.Key) + item.Tag + " ";
    return text;
}

void Algorithms(std::ostream& out) {
    const std::vector<int> numbers{5, 3, 8, 3, 1, 9, 2};
    const auto odd = [](int n) { return n % 2 != 0; };
    // A search that finds nothing gives the end, printed as 7, the size. Positions count from the
    // start of the whole list, so the later search that begins at index 2 finds its 3 at 3, not 1.
    const auto at = [&](auto it) { return it - numbers.begin(); };
    out << "find 3: " << at(std::ranges::find(numbers, 3)) << "\n";
    out << "find 7: " << at(std::ranges::find(numbers, 7)) << "\n";
    out << "find_if even: " << at(std::ranges::find_if(numbers, [](int n) { return n % 2 == 0; }))
        << "\n";
    out << "find_if_not odd: " << at(std::ranges::find_if_not(numbers, odd)) << "\n";
    out << "any/all/none odd: " << std::ranges::any_of(numbers, odd)
        << std::ranges::all_of(numbers, odd) << std::ranges::none_of(numbers, odd) << "\n";
    out << "count 3, count_if odd: " << std::ranges::count(numbers, 3) << " "
        << std::ranges::count_if(numbers, odd) << "\n";
    out << "min, max: " << *std::ranges::min_element(numbers) << " "
        << *std::ranges::max_element(numbers) << "\n";
    const std::vector<int> pairs{1, 2, 2};
    out << "adjacent_find: " << std::ranges::adjacent_find(pairs) - pairs.begin() << "\n";
    out << "equal: " << std::ranges::equal(numbers, numbers) << std::ranges::equal(numbers, std::vector<int>{5})
        << "\n";
    // The iterator-and-sentinel forms.
    out << "find in a part: " << at(std::ranges::find(numbers.begin() + 2, numbers.end(), 3))
        << "\n";

    // With projections; the stable sort keeps equal keys in their order.
    std::vector<Item> items{{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}};
    // Gives 0d 1b 1e 2a 2c: b stays before e, and a before c.
    std::ranges::stable_sort(items, {}, &Item::Key);
    out << "stable_sort by key: " << Show(items) << "\n";
    // Sorts the ascending result, not the first list, and gives 2a 2c 1b 1e 0d: only the keys turn
    // round, not the items within a key.
    std::ranges::stable_sort(items.begin(), items.end(), std::ranges::greater{}, &Item::Key);
    out << "stable_sort descending: " << Show(items) << "\n";
    // The result is dereferenced unchecked, so key 0 has to be in the list; it is item d.
    out << "find by key 0: " << std::ranges::find(items, 0, &Item::Key)->Tag << "\n";
    out << "any key 5: " << std::ranges::any_of(items, [](int k) { return k == 5; }, &Item::Key)
        << "\n";

    std::vector<int> sorted = numbers;
    std::ranges::sort(sorted);
    out << "sort: " << Show(sorted) << "\n";
    // unique only drops equal neighbours, hence the sort before it, and returns the leftover tail,
    // which erase cuts off: 1 2 3 3 5 8 9 becomes 1 2 3 5 8 9.
    sorted.erase(std::ranges::unique(sorted).begin(), sorted.end());
    out << "unique: " << Show(sorted) << "\n";
    std::ranges::reverse(sorted);
    out << "reverse: " << Show(sorted) << "\n";

    // transform writes through a plain iterator and adds no elements, so the room must exist
    // beforehand.
    std::vector<int> squares(numbers.size());
    const auto result = std::ranges::transform(numbers, squares.begin(), [](int n) { return n * n; });
    out << "transform: " << Show(squares) << (result.in == numbers.end()) << "\n";
    std::vector<int> odds;
    std::ranges::copy_if(numbers, std::back_inserter(odds), odd);
    out << "copy_if odd: " << Show(odds) << "\n";
    std::vector<int> copied(3);
    std::ranges::copy(std::vector<int>{7, 8, 9}, copied.begin());
    out << "copy: " << Show(copied) << "\n";
    std::vector<int> replaced = numbers;
    std::ranges::replace(replaced, 3, 0);
    out << "replace 3: " << Show(replaced) << "\n";
    std::vector<int> kept = numbers;
    kept.erase(std::ranges::remove_if(kept, odd).begin(), kept.end());
    out << "remove_if odd: " << Show(kept) << "\n";
    int sum = 0;
    std::ranges::for_each(numbers, [&](int n) { sum += n; });
    out << "for_each sum: " << sum << "\n";
    std::vector<int> filled(3);
    std::ranges::fill(filled, 4);
    out << "fill: " << Show(filled) << "\n";
}

void Views(std::ostream& out) {
    const std::map<std::string, int> map{{"b", 2}, {"a", 1}, {"c", 3}};
    out << "keys:";
    for (const std::string& key : std::views::keys(map)) out << " " << key;
    out << "\n";
}

// from_chars for floating point: the value, what it stopped at, and the error.
template <class Number>
void ReadNumber(std::ostream& out, std::string_view text) {
    // from_chars leaves the value alone when no number matches, so -1 in a line shows that nothing
    // was stored.
    Number value = -1;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    out << "from_chars " << (sizeof(Number) == 4 ? "float" : "double") << " '" << text
        << "': " << value << " read " << (stop - text.data()) << " "
        << (error == std::errc{} ? "ok"
            : error == std::errc::invalid_argument ? "invalid"
            : error == std::errc::result_out_of_range ? "out of range"
                                                       : "other")
        << "\n";
}

void Numbers(std::ostream& out) {
    // Signs, blanks and broken exponents are where parsers differ: "+1" and " 1" are invalid,
    // "0x1p3" stops after the 0, "1.0e" after three characters, and "7e+2x" gives 700 after four.
    for (const std::string_view text :
         {"1.5", "-0.25", "42", "3.", ".5", "1e3", "2.5E-2", "1.5abc", "1e400", "-1e400", "+1", " 1",
          "abc", "", "-", "0x1p3", "inf", "-inf", "1.0e", "7e+2x"}) {
        ReadNumber<float>(out, text);
        ReadNumber<double>(out, text);
    }
}

// A generator, as the sequences drive their coroutines: resumed by hand, each
// step handing a value out through the promise.
struct Counter {
    struct promise_type {
        int Value = 0;
        Counter get_return_object() {
            return Counter{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        // The body does not start when CountTo is called; the first resume runs it to its first
        // co_yield.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the frame alive, so done() can still be asked and the
        // destructor has a frame to destroy.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int value) {
            Value = value;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    explicit Counter(std::coroutine_handle<promise_type> handle) : Handle(handle) {}
    // The object owns the coroutine's frame; a copy would destroy it a second time.
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;
    ~Counter() { Handle.destroy(); }
    std::coroutine_handle<promise_type> Handle;
};

Counter CountTo(int last) {
    for (int i = 1; i <= last; ++i) co_yield i * 10;
}

void Coroutines(std::ostream& out) {
    const Counter counter = CountTo(3);
    out << "coroutine:";
    const std::coroutine_handle<> plain = counter.Handle;
    while (true) {
        plain.resume();
        // Asked after each resume and before reading Value: the fourth resume runs off the end of
        // the loop, and Value still holds 30 from the third.
        if (counter.Handle.done()) break;
        out << " " << counter.Handle.promise().Value;
    }
    // A finished coroutine's handle is still not null, so this prints 1.
    out << " done " << static_cast<bool>(plain) << "\n";
}

}  // namespace

std::string LibraryCases() {
    std::ostringstream out;
    Algorithms(out);
    Views(out);
    Numbers(out);
    Coroutines(out);
    return out.str();
}

}  // namespace WebCheck
