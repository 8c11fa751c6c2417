#pragma once

#include <memory>

#include "engine/routine/routine.h"
#include "platform/http.h"

namespace keeneye {

using platform::HttpRequest;
using platform::HttpResponse;

/// An HTTP transfer that a routine can wait for. It starts when it is made and is cancelled when it is destroyed.
///
///     const HttpResponse answer = co_await WebRequest({.url = url});
class WebRequest final : public Waiter {
public:
    explicit WebRequest(HttpRequest request);

    bool IsOver() override { return _transfer->IsDone(); }
    float Progress() const { return _transfer->Progress(); }
    HttpResponse TakeResponse() { return std::move(_transfer->Response()); }

    HttpResponse await_resume() { return TakeResponse(); }

private:
    std::unique_ptr<platform::HttpTransfer> _transfer;
};

}  // namespace keeneye
