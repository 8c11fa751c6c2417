#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace keeneye::backend {

constexpr std::size_t kMaxBodyBytes = 64 * 1024;

enum class Method { Get, Post };

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    MethodNotAllowed = 405,
    TooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
};

struct Request {
    Method method = Method::Get;
    std::string path;  ///< Percent-decoded, without the query.
    std::string host;  ///< The name and port at which the caller reached the server.
    std::string authorization;
    std::string body;
    std::string peer;  ///< The caller's IP address, such as "203.0.113.7" or "2001:db8::7".
};

struct Response {
    std::string body;
    std::string content_type = "application/json; charset=utf-8";
    HttpStatus status = HttpStatus::Ok;
    /// When set, the body is this file's, read as the caller takes it, so that a slow caller holds little memory.
    std::string file;
};

/// A request that is answered with an HTTP error and changes nothing.
struct HttpError : std::runtime_error {
    HttpError(HttpStatus code, const std::string& message) : std::runtime_error{message}, status{code} {}
    HttpStatus status;
};

}  // namespace keeneye::backend
