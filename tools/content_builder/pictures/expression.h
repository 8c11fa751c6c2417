#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace keeneye::builder::pictures {

/// A number, or a text such as a colour.
using Value = std::variant<double, std::string>;
using Variables = std::map<std::string, Value, std::less<>>;

/// Works out "x+(i%2)*w/3". A colour plus or minus a number is that many per cent lighter or darker: "wood-20".
Value Evaluate(std::string_view expression, const Variables& variables);
double EvaluateNumber(std::string_view expression, const Variables& variables);

/// Replaces every "{expression}" in `text` by its value.
std::string Interpolate(std::string_view text, const Variables& variables);

}  // namespace keeneye::builder::pictures
