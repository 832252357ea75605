// Nothing of its own: the target that compiles a kind's shared headers (cmake/Precompiled.cmake).
