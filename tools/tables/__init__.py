"""The game database: its schema, its rows, their checks and the compiled asset."""
