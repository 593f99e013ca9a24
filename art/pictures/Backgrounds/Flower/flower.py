"""The flowers before the doors."""

from flowerbed import flowerbed
from picture import sprite

with sprite("picture", 720, 400) as p:
    p.add(flowerbed(p, 400))
