#pragma once

#include "content_builder/pipeline/assembly.h"

namespace keeneye::builder {

/// Fails, listing them all, when a database entry, a template, a skeleton or the rules name something that nothing
/// supplies.
void CheckReferences(const Assembly& assembly, const SourceFolder& sources);

}  // namespace keeneye::builder
