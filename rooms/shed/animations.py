"""The shed has no animations."""
ANIMATIONS = []
STEPS = {}
