#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.h"

namespace keeneye::fuzz {

/// Makes one small change to an input. Where a `Line` holds JSON it changes a value and keeps the syntax, since
/// changed bytes would hardly ever get past the parser.
class Mutator {
public:
    Mutator(std::vector<std::string> seeds, std::vector<std::string> words);

    /// The same input and `dice` always give the same result.
    std::string Mutate(std::string_view input, std::uint32_t dice);

private:
    std::size_t Below(std::size_t limit) { return _random() % limit; }
    template <class List>
    auto& OneOf(List& list) {
        return list[Below(std::size(list))];
    }

    void ChangeBytes(std::string& bytes);
    /// False when the text is not JSON.
    bool ChangeJson(std::string& text);
    void ChangeValue(Json& value);
    Json AnyValue();

    std::vector<std::string> _seeds, _words;
    std::mt19937 _random;
};

}  // namespace keeneye::fuzz
