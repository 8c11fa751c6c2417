/*
 * Works out arithmetic on numbers and colours by recursive descent: a sum is made of products, a
 * product of factors, and a factor in brackets goes back to a sum. All levels eat from the front
 * of one shared view of the text, so whatever is left at the end shows a malformed expression.
 * Interpolate runs this on each braced piece of a longer text. Errors end in Fail, with no partial
 * result.
 */
#include "content_builder/pictures/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "content_builder/core/error.h"
#include "content_builder/pictures/paint.h"

namespace keeneye::builder::pictures {
namespace {

class Evaluator {
public:
    // Keeps views and a reference, not copies, so the text and the variables must outlive it.
    Evaluator(std::string_view expression, const Variables& variables)
        : _whole(expression), _rest(expression), _variables(variables) {}

    Value Whole() {
        Value value = Sum();
        // Spaces are not skipped, so "x + 1" stops after x and is rejected here.
        if (!_rest.empty()) Reject("an operator");
        return value;
    }

    double Number(const Value& value) const {
        if (!std::holds_alternative<double>(value)) Reject("a number");
        return std::get<double>(value);
    }

private:
    Value Sum() {
        Value value = Product();
        // Goes from left to right, so "wood-20+10" darkens first and then lightens the result. A
        // colour can only stand leftmost, since each later term has to be a number.
        while (const char sign = Take("+-")) {
            const double term = Number(Product()) * (sign == '+' ? 1 : -1);
            const auto* color = std::get_if<std::string>(&value);
            value = color ? Value(Shade(*color, term)) : Value(Number(value) + term);
        }
        return value;
    }

    Value Product() {
        Value value = Factor();
        while (const char operation = Take("*/%")) {
            const double left = Number(value), right = Number(Factor());
            if (operation != '*' && right == 0) Reject("a divisor other than zero");
            // The remainder takes the sign of the left side: -1%2 is -1.
            value = operation == '*' ? left * right : operation == '/' ? left / right : std::fmod(left, right);
        }
        return value;
    }

    Value Factor() {
        if (Take("-")) return -Number(Factor());
        // Shading by zero keeps the colour but rejects one without six or eight digits, so the
        // short form with three fails.
        if (Take("#")) return Shade("#" + Word(), 0);
        if (Take("(")) {
            Value value = Sum();
            if (!Take(")")) Reject("\")\"");
            return value;
        }
        if (!_rest.empty() && std::isalpha(uint8_t(_rest.front()))) {
            const std::string name = Word();
            const auto found = _variables.find(name);
            if (found == _variables.end()) Fail("nothing is called \"{}\"", name);
            return found->second;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) Reject("a value");
        _rest.remove_prefix(end - _rest.data());
        return number;
    }

    std::string Word() {
        std::string word;
        for (; !_rest.empty() && std::isalnum(uint8_t(_rest.front())); _rest.remove_prefix(1)) word += _rest.front();
        return word;
    }

    /// The next character if it is one of `any`, else zero.
    char Take(std::string_view any) {
        if (_rest.empty() || any.find(_rest.front()) == any.npos) return 0;
        const char taken = _rest.front();
        _rest.remove_prefix(1);
        return taken;
    }

    [[noreturn]] void Reject(std::string_view expected) const { Fail("expected {} in \"{}\"", expected, _whole); }

    std::string_view _whole;
    std::string_view _rest;
    const Variables& _variables;
};

}  // namespace

Value Evaluate(std::string_view expression, const Variables& variables) {
    return Evaluator(expression, variables).Whole();
}

double EvaluateNumber(std::string_view expression, const Variables& variables) {
    Evaluator evaluator(expression, variables);
    return evaluator.Number(evaluator.Whole());
}

std::string Interpolate(std::string_view text, const Variables& variables) {
    std::string result;
    // The first "}" after a "{" closes it, so braces do not nest. In "a{x+5}b", open is 1 and
    // close is 5, which leaves the three characters "x+5". The text is cut behind each brace, so
    // inserted values are not searched for braces.
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == text.npos) Fail("a \"{{\" is not closed");
        result += text.substr(0, open);
        std::visit([&](const auto& value) { result += fmt::format("{}", value); },
                   Evaluate(text.substr(open + 1, close - open - 1), variables));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace keeneye::builder::pictures
