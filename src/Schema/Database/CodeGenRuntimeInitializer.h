#pragma once

namespace Zorvala {

/// Binds every table class to what is loaded, in the order of TableSchemas(). Generated with the table classes; the
/// database calls it at the end of each load.
class CodeGenRuntimeInitializer {
public:
    static void InitializeCodeGenRuntime();
    static void ReleaseCodeGenRuntime();
};

}  // namespace Zorvala
