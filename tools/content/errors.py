class ContentError(Exception):
    """A fault in the sources. Each line of the message names a place and what is wrong there."""
