#pragma once
/// Marks a field of enumeration type as a set of flags for editing tools; nothing reads it at run time.

namespace Ardentix::Standard {

struct EnumFlagsAttribute {};

} // namespace Ardentix::Standard
