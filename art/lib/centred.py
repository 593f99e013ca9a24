"""For small, symmetrical sprites, which are easiest to draw about their centre."""

from contextlib import contextmanager

from picture import at, sprite


@contextmanager
def centred(name, width, height):
    """Like `sprite`, with the origin in the middle."""
    with sprite(name, width, height) as p:
        yield p
        p.body = [at(width / 2, height / 2, *p.body)]


def around(count, *children, start=0):
    """`count` copies, turned evenly about the origin."""
    return "".join(at(0, 0, *children, turn=start + 360 * i / count) for i in range(count))
