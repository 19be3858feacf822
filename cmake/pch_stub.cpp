// Source of the shared precompiled-header targets; it compiles to nothing.
