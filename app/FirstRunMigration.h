#pragma once

// The first start after an old installation: when the install folder C:\Halvik\Corvane does not
// exist, it is made and the five database files are copied into it from the old install folder
// c:\progra~1\Halvik\Corvane\; each old file is renamed to ".old" once its copy is known to be whole.
// Nothing here reports a failure: a missing folder or file is passed over and start-up goes on.
namespace FirstRunMigration {

// The five files, in the order they are copied and renamed.
inline constexpr const char* files[] = {"corvane", "corvan0", "corvan1", "corvan2", "corvan3"};

// Returns true when the install folder was missing (and the migration ran).
bool run();

} // namespace FirstRunMigration
