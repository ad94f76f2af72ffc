"""The garden shed: a second, small room made only as a folder (README.md)."""
