/*
 * Sends the request through the current engine's platform and keeps the transfer.
 */
#include "engine/routine/web_request.h"

#include "engine/engine.h"

namespace keeneye {

WebRequest::WebRequest(HttpRequest request) : _transfer(Engine::Current().Platform().http.Send(std::move(request))) {}

}  // namespace keeneye
