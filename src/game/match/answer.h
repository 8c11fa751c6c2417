#pragma once

#include <memory>
#include <optional>

#include "engine/routine/routine.h"

namespace keeneye {

/// A yes or no that a popup or the server gives later, and that a routine can `co_await`.
///
/// Its callbacks stay harmless after the routine has been stopped. When they are all dropped uncalled, as by a popup
/// that is destroyed or never opens, the answer is no: nobody waits for what cannot come.
class Answer final : public Waiter {
public:
    auto Yes() const { return Callback{_given, true}; }
    auto No() const { return Callback{_given, false}; }

    bool IsOver() override { return _given->has_value() || _given.use_count() == 1; }
    bool await_resume() const { return _given->value_or(false); }

private:
    struct Callback {
        std::shared_ptr<std::optional<bool>> given;
        bool value;

        void operator()(const auto&...) const { *given = given->value_or(value); }
    };

    std::shared_ptr<std::optional<bool>> _given = std::make_shared<std::optional<bool>>();
};

}  // namespace keeneye
