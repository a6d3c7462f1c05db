"""Reads the rows and runs every check on them."""

from . import integrity, requirements, rules
from .rows import Database
from .schema import DatabaseError


def read_checked(folder):
    """The database of `folder`. Raises a DatabaseError that lists every fault of the first stage that has any."""
    database = Database(folder)
    # Each stage relies on the one before: the last follows ids without looking whether they have rows.
    for stage in (integrity.CHECKS, requirements.PRESENCE_CHECKS, (*rules.CHECKS, *requirements.CHECKS)):
        faults = [fault for check in stage for fault in check(database)]
        if faults:
            raise DatabaseError("\n".join(faults))
    return database
