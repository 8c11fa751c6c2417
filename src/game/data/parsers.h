#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "game/data/content.h"

namespace keeneye {

/// One step of a pass: it takes its share of a server record into the content.
template <class TParam>
class IParser {
public:
    explicit IParser(Content& data) : Data(data) {}
    virtual ~IParser() = default;

    virtual void Parse(const TParam& param) = 0;

protected:
    Content& Data;
};

using ContentDataParser = IParser<ServerContent>;
using ProfileDataParser = IParser<ServerProfile>;

template <class TParam>
using Pass = std::vector<std::unique_ptr<IParser<TParam>>>;

/// The parsers, in the order in which they run.
template <class TParam, class... Parsers>
Pass<TParam> MakePass(Content& data) {
    Pass<TParam> pass;
    (pass.push_back(std::make_unique<Parsers>(data)), ...);
    return pass;
}

Pass<ServerContent> MakeContentPass(Content& data);
Pass<ServerProfile> MakeProfilePass(Content& data);

/// The first record of the list whose field has the value; null when there is none.
template <class List, class Value, class Field>
auto* FindBy(List& list, Field field, const Value& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace keeneye
