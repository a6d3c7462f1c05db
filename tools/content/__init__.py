"""The content build. Every module here that has a `build(ctx)` function is one of its steps."""
