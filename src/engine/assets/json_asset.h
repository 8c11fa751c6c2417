#pragma once

// Brings in json.h: include it from source files only.

#include "engine/assets/pack.h"
#include "engine/core/json.h"

namespace keeneye {

/// The whole `ReadAsset` of a record that has a `FromJson`.
template <class T>
bool ReadJsonAsset(const Pack& pack, const std::string& name, T& out, const char* extension = ".json") {
    const std::string* file = pack.File(name + extension);
    if (file) out = json::As<T>(json::Parse(*file));
    return file != nullptr;
}

}  // namespace keeneye
