<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Battle</name>
    <message>
        <source>%1が現れた</source>
        <translation>%1 appeared!</translation>
    </message>
    <message>
        <source>どうしますか？</source>
        <translation>What will you do?</translation>
    </message>
    <message>
        <source>攻撃対象を選択してください</source>
        <translation>Choose a target.</translation>
    </message>
    <message>
        <source>%1は%2に攻撃！</source>
        <translation>%1 attacks %2!</translation>
    </message>
    <message>
        <source>%1に%2ダメージを与えた</source>
        <translation>%1 took %2 damage.</translation>
    </message>
    <message>
        <source>%1は死んだ・・・</source>
        <translation>%1 is slain...</translation>
    </message>
    <message>
        <source>%1に、%2ダメージ！</source>
        <translation>%1 takes %2 damage!</translation>
    </message>
    <message>
        <source>%1は%2の攻撃をかわした</source>
        <translation>%1 dodged the attack of %2.</translation>
    </message>
    <message>
        <source>%1の%2で、%3のダメージ。</source>
        <translation>%1 uses %2 for %3 damage.</translation>
    </message>
    <message>
        <source>%1はこの世を去りました・・・</source>
        <translation>%1 has departed this world...</translation>
    </message>
    <message>
        <source>モンスターは全滅した・・・</source>
        <translation>The monsters are wiped out...</translation>
    </message>
    <message>
        <source>%1は%2ゴールドを得た</source>
        <translation>%1 gained %2 gold.</translation>
    </message>
    <message>
        <source>%1はこれ以上レベルが上がらない！</source>
        <translation>%1 can rise no higher in level!</translation>
    </message>
    <message>
        <source>%1は%2経験値を得た</source>
        <translation>%1 gained %2 EXP.</translation>
    </message>
    <message>
        <source>%1はレベルが上がった！</source>
        <translation>%1 went up a level!</translation>
    </message>
    <message>
        <source>お食事券を手に入れた！</source>
        <translation>You got the Meal Ticket!</translation>
    </message>
    <message>
        <source>至高の魔道具を手に入れた！</source>
        <translation>You got the Supreme Artifact!</translation>
    </message>
    <message>
        <source>神剣[闇の殺戮者]を手に入れた！</source>
        <translation>You got the Holy Sword [Darkslayer]!</translation>
    </message>
    <message>
        <source>%1は逃げ出した！</source>
        <translation>%1 ran away!</translation>
    </message>
    <message>
        <source>逃げられなかった・・・</source>
        <translation>Couldn&apos;t get away...</translation>
    </message>
    <message>
        <source>どのアイテムを使用しますか？</source>
        <translation>Which item will you use?</translation>
    </message>
    <message>
        <source>アイテムがありません</source>
        <translation>You have none of those.</translation>
    </message>
    <message>
        <source>%1のＨＰが全回復した</source>
        <translation>%1&apos;s HP is fully restored.</translation>
    </message>
    <message>
        <source>%1のＭＰが全回復した</source>
        <translation>%1&apos;s MP is fully restored.</translation>
    </message>
    <message>
        <source>%1のＨＰが%2回復した</source>
        <translation>%1 recovered %2 HP.</translation>
    </message>
    <message>
        <source>%1のＭＰが%2回復した</source>
        <translation>%1 recovered %2 MP.</translation>
    </message>
    <message>
        <source>説得対象を選択してください</source>
        <translation>Choose whom to persuade.</translation>
    </message>
    <message>
        <source>モンスターの攻撃！</source>
        <translation>The monsters attack!</translation>
    </message>
    <message>
        <source>モンスターは全滅した</source>
        <translation>The monsters are wiped out.</translation>
    </message>
    <message>
        <source>%1のオーバーブレイクは、%2上昇した</source>
        <translation>%1&apos;s Overbreak rose by %2.</translation>
    </message>
    <message>
        <source>%1のＭＰは%2回復した</source>
        <translation>%1 recovered %2 MP.</translation>
    </message>
    <message>
        <source>%1は説得できません！</source>
        <translation>%1 cannot be persuaded!</translation>
    </message>
    <message>
        <source>%1は説得されなかった・・・</source>
        <translation>%1 was not persuaded...</translation>
    </message>
    <message>
        <source>%1は今までの精神体を解放し、</source>
        <translation>%1 set free the soul held until now</translation>
    </message>
    <message>
        <source>%1の精神体をとりこんだ</source>
        <translation>and took in the soul of %1.</translation>
    </message>
    <message>
        <source>%1は、%2を会得した。</source>
        <translation>%1 has mastered %2.</translation>
    </message>
    <message>
        <source>%1は、%2を試してみた！</source>
        <translation>%1 tried out %2!</translation>
    </message>
    <message>
        <source>%1は、%2を放った！</source>
        <translation>%1 unleashed %2!</translation>
    </message>
    <message>
        <source>%1は、ＨＰが%2回復した。</source>
        <translation>%1 recovered %2 HP.</translation>
    </message>
    <message>
        <source>%1は何もできなかった。</source>
        <translation>%1 could do nothing.</translation>
    </message>
</context>
<context>
    <name>BattleForm</name>
    <message>
        <source>戦闘</source>
        <translation>Battle</translation>
    </message>
    <message>
        <source>使用アイテム</source>
        <translation>Use which item?</translation>
    </message>
    <message>
        <source>回復薬（小）</source>
        <translation>Healing (S)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>回復薬（中）</source>
        <translation>Healing (M)</translation>
    </message>
    <message>
        <source>回復薬（大）</source>
        <translation>Healing (L)</translation>
    </message>
    <message>
        <source>魔法薬（小）</source>
        <translation>Magic (S)</translation>
    </message>
    <message>
        <source>魔法薬（中）</source>
        <translation>Magic (M)</translation>
    </message>
    <message>
        <source>魔法薬（大）</source>
        <translation>Magic (L)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>End</translation>
    </message>
    <message>
        <source>スキル発動</source>
        <translation>Unleash</translation>
    </message>
    <message>
        <source>武器</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <source>オーバーブレイク</source>
        <translation>Overbreak</translation>
    </message>
    <message>
        <source>ユーザードラッグエリア</source>
        <translation>Drag the technique icons from here</translation>
    </message>
    <message>
        <source>スキルコマンド</source>
        <translation>Skill techniques</translation>
    </message>
    <message>
        <source>エレメント</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>剣（スキル）</source>
        <translation>Sword (technique)</translation>
    </message>
    <message>
        <source>盾（スキル）</source>
        <translation>Shield (technique)</translation>
    </message>
    <message>
        <source>パンチ（スキル）</source>
        <translation>Punch (technique)</translation>
    </message>
    <message>
        <source>キック（スキル）</source>
        <translation>Kick (technique)</translation>
    </message>
    <message>
        <source>フェイント（スキル）</source>
        <translation>Feint (technique)</translation>
    </message>
    <message>
        <source>属性火（魔力）</source>
        <translation>Fire element (magic)</translation>
    </message>
    <message>
        <source>属性水（魔力）</source>
        <translation>Water element (magic)</translation>
    </message>
    <message>
        <source>属性風（魔力）</source>
        <translation>Wind element (magic)</translation>
    </message>
    <message>
        <source>属性土（魔力）</source>
        <translation>Earth element (magic)</translation>
    </message>
    <message>
        <source>ユーザードロップエリア</source>
        <translation>Drop three icons here</translation>
    </message>
    <message>
        <source>特殊コマンドエリア</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>通常攻撃</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>ためる</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>戦闘離脱</source>
        <translation>Flee</translation>
    </message>
    <message>
        <source>説得</source>
        <translation>Persuade</translation>
    </message>
    <message>
        <source>スキルスロット１</source>
        <translation>Skill slot 1</translation>
    </message>
    <message>
        <source>スキルスロット２</source>
        <translation>Skill slot 2</translation>
    </message>
    <message>
        <source>スキルスロット３</source>
        <translation>Skill slot 3</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>保存データ (qz_data)</source>
        <translation>Save files (qz_data)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>Dungeon</name>
    <message>
        <source>「巫女のお守り」を手に入れた！</source>
        <translation>You got the “Shrine Maiden&apos;s Charm”!</translation>
    </message>
    <message>
        <source>「盗賊の指輪」を手に入れた！</source>
        <translation>You got the “Thief&apos;s Ring”!</translation>
    </message>
    <message>
        <source>「占い師の水晶」を手に入れた！</source>
        <translation>You got the “Seer&apos;s Crystal”!</translation>
    </message>
    <message>
        <source>「金塊」を手に入れた！</source>
        <translation>You got the “Gold Ingot”!</translation>
    </message>
    <message>
        <source>「魔界の金属」を手に入れた！</source>
        <translation>You got the “Netherworld Metal”!</translation>
    </message>
    <message>
        <source>「魔族の羽」を手に入れた！</source>
        <translation>You got the “Demonkin Feather”!</translation>
    </message>
    <message>
        <source>「豪傑の腕輪」を手に入れた！</source>
        <translation>You got the “Champion&apos;s Bracelet”!</translation>
    </message>
    <message>
        <source>「呪紋師の巻物」を手に入れた！</source>
        <translation>You got the “Sigilmancer&apos;s Scroll”!</translation>
    </message>
    <message>
        <source>「湧き出る小瓶」を手に入れた！</source>
        <translation>You got the “Welling Vial”!</translation>
    </message>
    <message>
        <source>「悪魔の翼」を手に入れた！</source>
        <translation>You got the “Devil&apos;s Wing”!</translation>
    </message>
    <message>
        <source>「悪魔の腕」を手に入れた！</source>
        <translation>You got the “Devil&apos;s Arm”!</translation>
    </message>
    <message>
        <source>「悪魔の足」を手に入れた！</source>
        <translation>You got the “Devil&apos;s Leg”!</translation>
    </message>
    <message>
        <source>「悪魔の目玉」を手に入れた！</source>
        <translation>You got the “Devil&apos;s Eye”!</translation>
    </message>
    <message>
        <source>「悪魔の皮膚」を手に入れた！</source>
        <translation>You got the “Devil&apos;s Hide”!</translation>
    </message>
    <message>
        <source>「悪魔の角」を手に入れた！</source>
        <translation>You got the “Devil&apos;s Horn”!</translation>
    </message>
    <message>
        <source>「魔都の瓦礫」を手に入れた！</source>
        <translation>You got the “Demon City Rubble”!</translation>
    </message>
    <message>
        <source>床になにかある！</source>
        <translation>There is something on the floor!</translation>
    </message>
    <message>
        <source>宝箱を発見！</source>
        <translation>You found a treasure chest!</translation>
    </message>
    <message>
        <source>気のせいだった・・・</source>
        <translation>It was only your imagination...</translation>
    </message>
    <message>
        <source>だが、すでにアイテムはなかった・・・</source>
        <translation>But it was already empty...</translation>
    </message>
    <message>
        <source>看板・・・・・</source>
        <translation>A sign.....</translation>
    </message>
    <message>
        <source>「レストラン」</source>
        <translation>“Restaurant”</translation>
    </message>
    <message>
        <source>「食べすぎないこと。」</source>
        <translation>“Do not overeat.”</translation>
    </message>
    <message>
        <source>「下級悪魔立ち入り禁止」</source>
        <translation>“No lesser demons beyond this point”</translation>
    </message>
    <message>
        <source>「高位悪魔のみ立ち入りを許可」</source>
        <translation>“Entry for high demons only”</translation>
    </message>
    <message>
        <source>「注意！即刻処分致します。」</source>
        <translation>“Warning! Intruders are disposed of at once.”</translation>
    </message>
    <message>
        <source>「許可のない者、立ち入り禁止！」</source>
        <translation>“No entry without permission!”</translation>
    </message>
    <message>
        <source>「破ったものは魔界へ強制返還！」</source>
        <translation>“Offenders will be sent back to the Netherworld!”</translation>
    </message>
    <message>
        <source>食堂の番人の死体が転がっている・・・。</source>
        <translation>The body of the Canteen Guard lies here....</translation>
    </message>
    <message>
        <source>受付カウンターらしき所に、何者かが立っている。</source>
        <translation>Someone stands at what looks like a reception counter.</translation>
    </message>
    <message>
        <source>一瞬不思議そうにこちらを見たが、</source>
        <translation>It gave you a puzzled look for a moment,</translation>
    </message>
    <message>
        <source>やはり、襲い掛かってきた！</source>
        <translation>but attacked you all the same!</translation>
    </message>
    <message>
        <source>リッチの死体が転がっている・・・。</source>
        <translation>The body of the Lich lies here....</translation>
    </message>
    <message>
        <source>即刻処分されそうだ。</source>
        <translation>It looks as if you will be disposed of at once.</translation>
    </message>
    <message>
        <source>魔方陣の描いある床の上で、何者かが儀式のような</source>
        <translation>On a floor marked with a magic circle, someone is</translation>
    </message>
    <message>
        <source>何かをしている・・・。呪紋師の一族の汚名である、</source>
        <translation>performing some kind of rite.... It is the shame</translation>
    </message>
    <message>
        <source>「ゾーマ・クライン」である。</source>
        <translation>of the Sigilmancer clan: “Zoma Klein”.</translation>
    </message>
    <message>
        <source>扉を開けました。</source>
        <translation>You opened the door.</translation>
    </message>
    <message>
        <source>モンスターと遭遇した！</source>
        <translation>You ran into monsters!</translation>
    </message>
    <message>
        <source>カーソルキーで移動します</source>
        <translation>Move with the cursor keys.</translation>
    </message>
    <message>
        <source>町に戻る前に内容保存をお勧めします！階段をのぼりますか？</source>
        <translation>Saving before you return to town is recommended! Go up the stairs?</translation>
    </message>
    <message>
        <source>階段をくだりますか？</source>
        <translation>Go down the stairs?</translation>
    </message>
    <message>
        <source>地下 %1 階</source>
        <translation>Floor B%1</translation>
    </message>
    <message>
        <source>カーソルキーか、マップのクリックで１歩ずつ歩きます</source>
        <translation>Walk a step at a time with the cursor keys or a click on the map</translation>
    </message>
</context>
<context>
    <name>DungeonForm</name>
    <message>
        <source>魔都～ゾーマ・クラインの居城</source>
        <translation>Demon City ~ Lair of Zoma Klein</translation>
    </message>
    <message>
        <source> 魔都～ゾーマ・クラインの居城</source>
        <translation> Demon City ~ Lair of Zoma Klein</translation>
    </message>
    <message>
        <source>地下 1 階</source>
        <translation>Floor B1</translation>
    </message>
    <message>
        <source>X = 0</source>
        <translation>X = 0</translation>
    </message>
    <message>
        <source>Y = 0</source>
        <translation>Y = 0</translation>
    </message>
    <message>
        <source>ステータス画面を開きます</source>
        <translation>Opens the status screen</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>保存してゲームを終了します</source>
        <translation>Saves and quits the game</translation>
    </message>
    <message>
        <source>保存終了</source>
        <translation>Save &amp; Quit</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>Act</translation>
    </message>
</context>
<context>
    <name>EventItem</name>
    <message>
        <source>精霊の石版（水の紋）</source>
        <translation>Spirit Tablet (Water Crest)</translation>
    </message>
    <message>
        <source>精霊の鍵</source>
        <translation>Spirit Key</translation>
    </message>
    <message>
        <source>精霊の血判状</source>
        <translation>Spirit Blood Pact</translation>
    </message>
    <message>
        <source>精霊の石版（火の紋）</source>
        <translation>Spirit Tablet (Fire Crest)</translation>
    </message>
    <message>
        <source>人狩りの刀</source>
        <translation>Manhunter&apos;s Katana</translation>
    </message>
    <message>
        <source>精霊の石版（風の紋）</source>
        <translation>Spirit Tablet (Wind Crest)</translation>
    </message>
    <message>
        <source>首狩りの鎌</source>
        <translation>Headhunter&apos;s Scythe</translation>
    </message>
    <message>
        <source>精霊の石版（土の紋）</source>
        <translation>Spirit Tablet (Earth Crest)</translation>
    </message>
    <message>
        <source>盗賊頭のペンダント</source>
        <translation>Bandit Chief&apos;s Pendant</translation>
    </message>
    <message>
        <source>大蛇のうろこ</source>
        <translation>Great Serpent&apos;s Scale</translation>
    </message>
    <message>
        <source>剣士の勲章</source>
        <translation>Swordsman&apos;s Medal</translation>
    </message>
    <message>
        <source>換金所の鍵</source>
        <translation>Exchange House Key</translation>
    </message>
    <message>
        <source>焔のまがだま</source>
        <translation>Flame Magatama</translation>
    </message>
    <message>
        <source>要塞の鍵</source>
        <translation>Fortress Key</translation>
    </message>
    <message>
        <source>お食事券</source>
        <translation>Meal Ticket</translation>
    </message>
    <message>
        <source>巫女のお守り</source>
        <translation>Shrine Maiden&apos;s Charm</translation>
    </message>
    <message>
        <source>盗賊の指輪</source>
        <translation>Thief&apos;s Ring</translation>
    </message>
    <message>
        <source>占い師の水晶</source>
        <translation>Seer&apos;s Crystal</translation>
    </message>
    <message>
        <source>金塊</source>
        <translation>Gold Ingot</translation>
    </message>
    <message>
        <source>魔界の金属</source>
        <translation>Netherworld Metal</translation>
    </message>
    <message>
        <source>魔族の羽</source>
        <translation>Demonkin Feather</translation>
    </message>
    <message>
        <source>豪傑の腕輪</source>
        <translation>Champion&apos;s Bracelet</translation>
    </message>
    <message>
        <source>呪紋師の巻物</source>
        <translation>Sigilmancer&apos;s Scroll</translation>
    </message>
    <message>
        <source>湧き出る小瓶</source>
        <translation>Welling Vial</translation>
    </message>
    <message>
        <source>悪魔の翼</source>
        <translation>Devil&apos;s Wing</translation>
    </message>
    <message>
        <source>悪魔の腕</source>
        <translation>Devil&apos;s Arm</translation>
    </message>
    <message>
        <source>悪魔の足</source>
        <translation>Devil&apos;s Leg</translation>
    </message>
    <message>
        <source>悪魔の目玉</source>
        <translation>Devil&apos;s Eye</translation>
    </message>
    <message>
        <source>悪魔の皮膚</source>
        <translation>Devil&apos;s Hide</translation>
    </message>
    <message>
        <source>悪魔の角</source>
        <translation>Devil&apos;s Horn</translation>
    </message>
    <message>
        <source>至高の魔道具</source>
        <translation>Supreme Artifact</translation>
    </message>
    <message>
        <source>魔都の瓦礫</source>
        <translation>Demon City Rubble</translation>
    </message>
    <message>
        <source>神剣[闇の殺戮者]</source>
        <translation>Holy Sword [Darkslayer]</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>保存せずに終了しますか？</source>
        <translation>Quit without saving?</translation>
    </message>
    <message>
        <source>%1は、すでに起動しているもう一つのゲームが使っています。
同じキャラクターを二つのゲームで同時に動かすことはできません。先に起動したゲームを終了してから、もう一度起動してください。</source>
        <translation>%1 is in use by another game that is already running.
One character cannot be played in two games at once. Quit the game started first, then start again.</translation>
    </message>
    <message>
        <source>この場所のファイルシステムはロック（%1）に対応していないため、もう一つのゲームが同じセーブを使っていても気づけません。
同じキャラクターを二つのゲームで同時に動かさないでください。このまま続けますか？</source>
        <translation>The file system here does not support locks (%1), so the game cannot notice another game using the same save.
Do not play one character in two games at once. Go on anyway?</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>全画面表示</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>なめらかに拡大</source>
        <translation>Smooth scaling</translation>
    </message>
    <message>
        <source>段階的に拡大（1倍・1.5倍・2倍…）</source>
        <translation>In steps (1×, 1.5×, 2×…)</translation>
    </message>
    <message>
        <source>%1倍の大きさ</source>
        <translation>%1× size</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>音量 %1%</source>
        <translation>Volume %1%</translation>
    </message>
    <message>
        <source>消音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>読み上げ</source>
        <translation>Spoken messages</translation>
    </message>
    <message>
        <source>メッセージを読み上げる</source>
        <translation>Speak the messages</translation>
    </message>
    <message>
        <source>速さ：ゆっくり</source>
        <translation>Speed: slow</translation>
    </message>
    <message>
        <source>速さ：ふつう</source>
        <translation>Speed: normal</translation>
    </message>
    <message>
        <source>速さ：速い</source>
        <translation>Speed: fast</translation>
    </message>
    <message>
        <source>速さ：とても速い</source>
        <translation>Speed: very fast</translation>
    </message>
</context>
<context>
    <name>Gamepad</name>
    <message>
        <source>ゲームパッドをつなぎました: %1</source>
        <translation>Gamepad connected: %1</translation>
    </message>
    <message>
        <source>ゲームパッドが外れました。</source>
        <translation>Gamepad disconnected.</translation>
    </message>
</context>
<context>
    <name>ItemsForm</name>
    <message>
        <source>アイテム表示</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>回復薬</source>
        <translation>Healing Potions</translation>
    </message>
    <message>
        <source>魔法薬</source>
        <translation>Magic Potions</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>ＨＰを約１０回復</source>
        <translation>Restores about 10 HP</translation>
    </message>
    <message>
        <source>ＨＰを約５０回復</source>
        <translation>Restores about 50 HP</translation>
    </message>
    <message>
        <source>ＨＰを全回復</source>
        <translation>Restores all HP</translation>
    </message>
    <message>
        <source>ＭＰを約１０回復</source>
        <translation>Restores about 10 MP</translation>
    </message>
    <message>
        <source>ＭＰを約５０回復</source>
        <translation>Restores about 50 MP</translation>
    </message>
    <message>
        <source>ＭＰを全回復</source>
        <translation>Restores all MP</translation>
    </message>
    <message>
        <source>回復薬、魔法薬のアイコンをクリックするとそのアイテムを使用します。アイコンの横の数字はそのアイテムの個数です。&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;イベントアイテムをコンプリートするとなにかいい事があるかも！</source>
        <translation>Click a healing or magic potion to use it. The number beside each icon is how many you have.
Collect every event item and something good may happen!</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>イベントアイテム</source>
        <translation>Event Items</translation>
    </message>
    <message>
        <source>回復薬（小）</source>
        <translation>Healing (S)</translation>
    </message>
    <message>
        <source>回復薬（中）</source>
        <translation>Healing (M)</translation>
    </message>
    <message>
        <source>回復薬（大）</source>
        <translation>Healing (L)</translation>
    </message>
    <message>
        <source>魔法薬（小）</source>
        <translation>Magic (S)</translation>
    </message>
    <message>
        <source>魔法薬（中）</source>
        <translation>Magic (M)</translation>
    </message>
    <message>
        <source>魔法薬（大）</source>
        <translation>Magic (L)</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>%1 を変更</source>
        <translation>Change: %1</translation>
    </message>
    <message>
        <source>最初の設定に戻す</source>
        <translation>Back to the first keys</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最初の設定に戻しました。</source>
        <translation>The first keys are back.</translation>
    </message>
    <message>
        <source>変更をやめました。</source>
        <translation>No change made.</translation>
    </message>
    <message>
        <source>%1 は「%2」に使われています。ほかのキーを選んでください。</source>
        <translation>%1 is already used to %2. Choose another key.</translation>
    </message>
    <message>
        <source>「%1」を %2 にしました。</source>
        <translation>%2 now does this: %1.</translation>
    </message>
    <message>
        <source>Escape でやめます。</source>
        <translation>Escape: no change.</translation>
    </message>
    <message>
        <source>%1 は「%2」に使われています。ほかのボタンを選んでください。</source>
        <translation>%1 is already used to %2. Choose another button.</translation>
    </message>
    <message>
        <source>「%1」をパッドの %2 にしました。</source>
        <translation>The pad&apos;s %2 now does this: %1.</translation>
    </message>
    <message>
        <source>新しいキーかパッドのボタンを押してください</source>
        <translation>Press the new key or pad button</translation>
    </message>
    <message>
        <source>%1 は使えません。ほかのキーを選んでください。</source>
        <translation>%1 cannot be used. Choose another key.</translation>
    </message>
    <message>
        <source>このキー</source>
        <translation>This key</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>パッド</source>
        <translation>Pad</translation>
    </message>
</context>
<context>
    <name>Monster</name>
    <message>
        <source>食堂の番人</source>
        <translation>Canteen Guard</translation>
    </message>
    <message>
        <source>混乱した村人</source>
        <translation>Confused Villager</translation>
    </message>
    <message>
        <source>混乱した村娘</source>
        <translation>Confused Village Girl</translation>
    </message>
    <message>
        <source>混乱した巫女</source>
        <translation>Confused Shrine Maiden</translation>
    </message>
    <message>
        <source>混乱したメイド</source>
        <translation>Confused Maid</translation>
    </message>
    <message>
        <source>混乱した女</source>
        <translation>Confused Woman</translation>
    </message>
    <message>
        <source>混乱した町娘</source>
        <translation>Confused Town Girl</translation>
    </message>
    <message>
        <source>混乱した格闘家</source>
        <translation>Confused Brawler</translation>
    </message>
    <message>
        <source>混乱した格闘女</source>
        <translation>Confused Brawleress</translation>
    </message>
    <message>
        <source>混乱した戦士</source>
        <translation>Confused Warrior</translation>
    </message>
    <message>
        <source>切れたメイド</source>
        <translation>Enraged Maid</translation>
    </message>
    <message>
        <source>死の鳥</source>
        <translation>Death Bird</translation>
    </message>
    <message>
        <source>魔狼</source>
        <translation>Demon Wolf</translation>
    </message>
    <message>
        <source>リッチ</source>
        <translation>Lich</translation>
    </message>
    <message>
        <source>サッキュバス</source>
        <translation>Succubus</translation>
    </message>
    <message>
        <source>ソードダンサー</source>
        <translation>Sword Dancer</translation>
    </message>
    <message>
        <source>下級悪魔</source>
        <translation>Lesser Demon</translation>
    </message>
    <message>
        <source>火の悪魔</source>
        <translation>Fire Demon</translation>
    </message>
    <message>
        <source>岩に潜む悪魔</source>
        <translation>Demon in the Rock</translation>
    </message>
    <message>
        <source>堕落した下級天使</source>
        <translation>Fallen Lesser Angel</translation>
    </message>
    <message>
        <source>魔界の植物</source>
        <translation>Netherworld Plant</translation>
    </message>
    <message>
        <source>魔女</source>
        <translation>Witch</translation>
    </message>
    <message>
        <source>魔槍</source>
        <translation>Demon Spear</translation>
    </message>
    <message>
        <source>魔都の亡霊</source>
        <translation>Demon City Ghost</translation>
    </message>
    <message>
        <source>冥界の扉</source>
        <translation>Door of the Underworld</translation>
    </message>
    <message>
        <source>キメラ</source>
        <translation>Chimera</translation>
    </message>
    <message>
        <source>悪魔の植物</source>
        <translation>Devil Plant</translation>
    </message>
    <message>
        <source>闇の忍</source>
        <translation>Shadow Ninja</translation>
    </message>
    <message>
        <source>死神</source>
        <translation>Reaper</translation>
    </message>
    <message>
        <source>大鬼</source>
        <translation>Ogre</translation>
    </message>
    <message>
        <source>魔界の兵士</source>
        <translation>Netherworld Soldier</translation>
    </message>
    <message>
        <source>デビルキメラ</source>
        <translation>Devil Chimera</translation>
    </message>
    <message>
        <source>デュラハン</source>
        <translation>Dullahan</translation>
    </message>
    <message>
        <source>死神の長</source>
        <translation>Reaper Lord</translation>
    </message>
    <message>
        <source>堕落した天使</source>
        <translation>Fallen Angel</translation>
    </message>
    <message>
        <source>土の悪魔</source>
        <translation>Earth Demon</translation>
    </message>
    <message>
        <source>魔界の竜</source>
        <translation>Netherworld Dragon</translation>
    </message>
    <message>
        <source>冥府の大猿</source>
        <translation>Great Ape of Hades</translation>
    </message>
    <message>
        <source>ソウルイーター</source>
        <translation>Soul Eater</translation>
    </message>
    <message>
        <source>暗黒魔道師</source>
        <translation>Dark Sorcerer</translation>
    </message>
    <message>
        <source>魂の輪廻</source>
        <translation>Wheel of Souls</translation>
    </message>
    <message>
        <source>魔界の使者</source>
        <translation>Netherworld Envoy</translation>
    </message>
    <message>
        <source>魔獣王</source>
        <translation>Demon Beast King</translation>
    </message>
    <message>
        <source>冥府の魚</source>
        <translation>Fish of Hades</translation>
    </message>
    <message>
        <source>ぬえ</source>
        <translation>Nue</translation>
    </message>
    <message>
        <source>魔界の騎士</source>
        <translation>Netherworld Knight</translation>
    </message>
    <message>
        <source>魔界の赤龍</source>
        <translation>Netherworld Red Dragon</translation>
    </message>
    <message>
        <source>魔界の風</source>
        <translation>Netherworld Wind</translation>
    </message>
    <message>
        <source>ゾーマ・クライン</source>
        <translation>Zoma Klein</translation>
    </message>
</context>
<context>
    <name>MonsterAttack</name>
    <message>
        <source>大きな鎖鎌</source>
        <translation>great chain sickle</translation>
    </message>
    <message>
        <source>体当たり</source>
        <translation>tackle</translation>
    </message>
    <message>
        <source>お祈り</source>
        <translation>prayer</translation>
    </message>
    <message>
        <source>パンチ</source>
        <translation>punch</translation>
    </message>
    <message>
        <source>キック</source>
        <translation>kick</translation>
    </message>
    <message>
        <source>安物の刀</source>
        <translation>cheap katana</translation>
    </message>
    <message>
        <source>ひっかき</source>
        <translation>scratch</translation>
    </message>
    <message>
        <source>くちばし</source>
        <translation>beak</translation>
    </message>
    <message>
        <source>噛みつき</source>
        <translation>bite</translation>
    </message>
    <message>
        <source>暗黒の波動</source>
        <translation>black wave</translation>
    </message>
    <message>
        <source>するどい爪</source>
        <translation>sharp claws</translation>
    </message>
    <message>
        <source>剣の舞</source>
        <translation>sword dance</translation>
    </message>
    <message>
        <source>魔法の弾丸</source>
        <translation>magic bullet</translation>
    </message>
    <message>
        <source>火炎魔法</source>
        <translation>flame magic</translation>
    </message>
    <message>
        <source>岩のつぶて</source>
        <translation>rock shards</translation>
    </message>
    <message>
        <source>風魔法</source>
        <translation>wind magic</translation>
    </message>
    <message>
        <source>触手</source>
        <translation>tentacles</translation>
    </message>
    <message>
        <source>疾走の突き</source>
        <translation>rushing thrust</translation>
    </message>
    <message>
        <source>不思議な力</source>
        <translation>strange power</translation>
    </message>
    <message>
        <source>刀</source>
        <translation>katana</translation>
    </message>
    <message>
        <source>大鎌</source>
        <translation>great scythe</translation>
    </message>
    <message>
        <source>大剣</source>
        <translation>greatsword</translation>
    </message>
    <message>
        <source>剣</source>
        <translation>sword</translation>
    </message>
    <message>
        <source>するどい蹴り</source>
        <translation>sharp kick</translation>
    </message>
    <message>
        <source>漆黒の槍</source>
        <translation>jet-black spear</translation>
    </message>
    <message>
        <source>スウィング</source>
        <translation>swing</translation>
    </message>
    <message>
        <source>闇のブレス</source>
        <translation>breath of darkness</translation>
    </message>
    <message>
        <source>漆黒の鎌</source>
        <translation>jet-black scythe</translation>
    </message>
    <message>
        <source>闇の波動</source>
        <translation>dark wave</translation>
    </message>
    <message>
        <source>大斧</source>
        <translation>great axe</translation>
    </message>
    <message>
        <source>闇の大剣</source>
        <translation>dark greatsword</translation>
    </message>
    <message>
        <source>ダークブレス</source>
        <translation>dark breath</translation>
    </message>
    <message>
        <source>神速の爪</source>
        <translation>godspeed claws</translation>
    </message>
    <message>
        <source>神剣[闇の殺戮者]</source>
        <translation>Holy Sword [Darkslayer]</translation>
    </message>
</context>
<context>
    <name>OpeningForm</name>
    <message>
        <source>オープニング</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>&#x3000;とうとう、あなたの耳に背徳者ゾーマ・クラインの情報が入ってきました。彼は、闇の地下迷宮にて悪魔召喚の儀式を行い、魔都を建国しようとしているらしい。これ以上、呪紋師の一族の名を汚されないうちに、あなたはさっそく出発の準備に取り掛かった。</source>
        <translation>At last, word of the apostate Zoma Klein has reached your ears. Deep in a dark underground labyrinth he is holding rites to summon demons, and means to found a city of them: the Demon City. Before he can stain the name of the Sigilmancer clan any further, you set about preparing for the journey at once.</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>性別 ：</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>レベル：</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>ＨＰ：</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>ＭＰ：</source>
        <translation>MP:</translation>
    </message>
    <message>
        <source>性別 : 男</source>
        <translation>Sex: Male</translation>
    </message>
    <message>
        <source>性別 : 女</source>
        <translation>Sex: Female</translation>
    </message>
</context>
<context>
    <name>PasswordForm</name>
    <message>
        <source>パスワード表示</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>イベントアイテム</source>
        <translation>Event Items</translation>
    </message>
    <message>
        <source>達成度</source>
        <translation>Completion</translation>
    </message>
    <message>
        <source>アイテム回収</source>
        <translation>Items collected</translation>
    </message>
    <message>
        <source>ランク</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>スキル</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>パスワード「kaldrenstargate」</source>
        <translation>Password: “kaldrenstargate”</translation>
    </message>
    <message>
        <source>ゲーム終了</source>
        <translation>End the game</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Ends the game</translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>盗賊団のアジト</source>
        <translation>Bandits&apos; Hideout</translation>
    </message>
    <message>
        <source>ブリンダル要塞</source>
        <translation>Fort Brindal</translation>
    </message>
    <message>
        <source>魔都</source>
        <translation>Demon City</translation>
    </message>
    <message>
        <source>精霊の洞窟</source>
        <translation>Cave of Spirits</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>保存データ（%1）</source>
        <translation>The save data (%1)</translation>
    </message>
    <message>
        <source>%1はファイルではなくフォルダです。</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>%1はファイルではなく名前付きパイプです。</source>
        <translation>%1 is a named pipe, not a file.</translation>
    </message>
    <message>
        <source>%1はファイルではなくデバイスです。</source>
        <translation>%1 is a device, not a file.</translation>
    </message>
    <message>
        <source>%1はファイルではなくソケットです。</source>
        <translation>%1 is a socket, not a file.</translation>
    </message>
    <message>
        <source>%1は普通のファイルではありません。</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1が見つかりません。シナリオ３のクリアデータをフォルダ（%2）に移動してください。</source>
        <translation>%1 was not found. Move the cleared data of Scenario 3 into the folder (%2).</translation>
    </message>
    <message>
        <source>%1を開けません（読み取りの権限がありません）。</source>
        <translation>%1 cannot be opened (there is no permission to read it).</translation>
    </message>
    <message>
        <source>%1を開けません（シンボリックリンクが循環しています）。</source>
        <translation>%1 cannot be opened (its symbolic links go round in a loop).</translation>
    </message>
    <message>
        <source>%1を開けません。</source>
        <translation>%1 cannot be opened.</translation>
    </message>
    <message>
        <source>%1を読み込めません。</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>%1が大きすぎます（1MBを超えています）。</source>
        <translation>%1 is too large (over 1 MB).</translation>
    </message>
    <message>
        <source>%1を書き込めませんでした。ディスクの空きと書き込み権限を確かめてください。</source>
        <translation>%1 could not be written. Check the free disk space and the permission to write.</translation>
    </message>
    <message>
        <source>%1が途中で終わっています（%2行目）。</source>
        <translation>%1 ends too early (line %2).</translation>
    </message>
    <message>
        <source>%1の%2行目に余分な値があります。</source>
        <translation>%1 has an extra value on line %2.</translation>
    </message>
    <message>
        <source>%1の%2行目に数値でない値があります。</source>
        <translation>%1 has a value that is not a number on line %2.</translation>
    </message>
    <message>
        <source>%1の%2行目の値が範囲外です。</source>
        <translation>%1 has a value out of range on line %2.</translation>
    </message>
    <message>
        <source>%1に名前の行（%2行目）がありません。</source>
        <translation>%1 has no name line (line %2).</translation>
    </message>
    <message>
        <source>%1の%2行目の名前が引用符（&quot;）で正しく囲まれていません。</source>
        <translation>The name on line %2 of %1 is not properly enclosed in quotation marks (&quot;).</translation>
    </message>
    <message>
        <source>%1の%2行目の名前がShift_JISの文字として読めません。</source>
        <translation>The name on line %2 of %1 cannot be read as Shift_JIS characters.</translation>
    </message>
    <message>
        <source>%1の%2行目の値が足りません。</source>
        <translation>%1 has too few values on line %2.</translation>
    </message>
    <message>
        <source>%1は壊れています。%2行目（%3）の値では続けられません。</source>
        <translation>%1 is damaged: the game cannot go on from the value on line %2 (%3).</translation>
    </message>
    <message>
        <source>%1を開けません（場所を示すパスが長すぎます）。もっと短い場所のフォルダを使ってください。</source>
        <translation>%1 cannot be opened (its path is too long). Use a folder with a shorter path.</translation>
    </message>
    <message>
        <source>%1を開けません（シンボリックリンクのつながりが長すぎます。たどれるのは40個までです）。</source>
        <translation>%1 cannot be opened (its chain of symbolic links is too long; at most 40 are followed).</translation>
    </message>
    <message>
        <source>%1を書き込めませんでした（場所を示すパスが長すぎます）。もっと短い場所のフォルダを使ってください。</source>
        <translation>%1 could not be written (its path is too long). Use a folder with a shorter path.</translation>
    </message>
    <message>
        <source>%1を書き込めませんでした（シンボリックリンクが循環しています）。</source>
        <translation>%1 could not be written (its symbolic links go round in a loop).</translation>
    </message>
    <message>
        <source>%1を書き込めませんでした（シンボリックリンクのつながりが長すぎます。たどれるのは40個までです）。</source>
        <translation>%1 could not be written (its chain of symbolic links is too long; at most 40 are followed).</translation>
    </message>
    <message>
        <source>%1の先頭にBOM（UTF-8の印）があります。保存データにはBOMを付けられません。BOMを付けずに保存し直してください。</source>
        <translation>%1 begins with a BOM (a UTF-8 byte order mark). Save data cannot have one; save the file again without a BOM.</translation>
    </message>
    <message>
        <source>ロック用のファイル%1が普通のファイルではない（フォルダ、名前付きパイプ、リンクなど）ため、もう一つのゲームが同じセーブを使うのを防げません。%1を取り除いてから、もう一度起動してください。</source>
        <translation>The lock file %1 is not a plain file (it is a folder, a named pipe, a link or the like), so another game cannot be kept off the same save. Remove %1, then start again.</translation>
    </message>
    <message>
        <source>ロック用のファイル%1を使えない（%2）ため、もう一つのゲームが同じセーブを使うのを防げません。</source>
        <translation>The lock file %1 cannot be used (%2), so another game cannot be kept off the same save.</translation>
    </message>
    <message>
        <source>%1が見つかりません。</source>
        <translation>%1 was not found.</translation>
    </message>
</context>
<context>
    <name>SavedPosition</name>
    <message>
        <source>階数</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>横の位置</source>
        <translation>X position</translation>
    </message>
    <message>
        <source>縦の位置</source>
        <translation>Y position</translation>
    </message>
</context>
<context>
    <name>ScenarioEndForm</name>
    <message>
        <source>シナリオ終了</source>
        <translation>Scenario End</translation>
    </message>
    <message>
        <source>「ＫＡＬＤＲＥＮ」シリーズはこれで終了しました。ここまでプレイしていただいて本当にありがとうございました。ユーザー様のプレイ環境によりパスワードが表示されますので、メモをとっていただけると幸いです。次回作に使用する予定です。</source>
        <translation>This brings the “KALDREN” series to its close. Thank you so much for playing all the way here. Depending on your system a password will be shown; we would be glad if you noted it down. We plan to use it in our next work.</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>画面を保存できませんでした: %1</source>
        <translation>Could not save the picture in %1</translation>
    </message>
    <message>
        <source>画面を保存しました: %1</source>
        <translation>Picture saved: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>設定ファイル（%1）</source>
        <translation>The settings file (%1)</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>腕   力</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>知   力</source>
        <translation>Intellect</translation>
    </message>
    <message>
        <source>敏捷値</source>
        <translation>Agility</translation>
    </message>
    <message>
        <source>体   力</source>
        <translation>Vitality</translation>
    </message>
    <message>
        <source>魔   力</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>洞察力</source>
        <translation>Insight</translation>
    </message>
    <message>
        <source>精神力</source>
        <translation>Willpower</translation>
    </message>
    <message>
        <source>集中力</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>魅   力</source>
        <translation>Charm</translation>
    </message>
    <message>
        <source>：&#x3000;%1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>ＧＯＬＤ：%1</source>
        <translation>GOLD: %1</translation>
    </message>
    <message>
        <source>経験値：</source>
        <translation>EXP:</translation>
    </message>
    <message>
        <source>ＧＯＬＤ：000</source>
        <translation>GOLD: 000</translation>
    </message>
    <message>
        <source>武器</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <source>武器攻撃力&#x3000;：</source>
        <translation>Weapon Attack:</translation>
    </message>
    <message>
        <source>能力値</source>
        <translation>Abilities</translation>
    </message>
    <message>
        <source>：&#x3000;0</source>
        <translation>: 0</translation>
    </message>
    <message>
        <source>戦闘能力</source>
        <translation>Combat Power</translation>
    </message>
    <message>
        <source>精霊力</source>
        <translation>Spirit Power</translation>
    </message>
    <message>
        <source>剣の攻撃力</source>
        <translation>Sword attack power</translation>
    </message>
    <message>
        <source>基本防御力</source>
        <translation>Basic defense power</translation>
    </message>
    <message>
        <source>掌技の攻撃力</source>
        <translation>Palm attack power</translation>
    </message>
    <message>
        <source>蹴技の攻撃力</source>
        <translation>Kick attack power</translation>
    </message>
    <message>
        <source>火の精霊力</source>
        <translation>Spirit power of fire</translation>
    </message>
    <message>
        <source>水の精霊力</source>
        <translation>Spirit power of water</translation>
    </message>
    <message>
        <source>風の精霊力</source>
        <translation>Spirit power of wind</translation>
    </message>
    <message>
        <source>土の精霊力</source>
        <translation>Spirit power of earth</translation>
    </message>
</context>
<context>
    <name>Skill</name>
    <message>
        <source>剣技・霞</source>
        <translation>Blade Art: Mist</translation>
    </message>
    <message>
        <source>みだれ斬り</source>
        <translation>Flurry Slash</translation>
    </message>
    <message>
        <source>みだれ打ち</source>
        <translation>Flurry Punch</translation>
    </message>
    <message>
        <source>みだれ蹴り</source>
        <translation>Flurry Kick</translation>
    </message>
    <message>
        <source>掌技・朔夜</source>
        <translation>Palm Art: New Moon</translation>
    </message>
    <message>
        <source>蹴技・皐月</source>
        <translation>Kick Art: May Wind</translation>
    </message>
    <message>
        <source>ファイアーボール</source>
        <translation>Fireball</translation>
    </message>
    <message>
        <source>アイスジャベリン</source>
        <translation>Ice Javelin</translation>
    </message>
    <message>
        <source>ウィンドカッター</source>
        <translation>Wind Cutter</translation>
    </message>
    <message>
        <source>ストーンクラッシュ</source>
        <translation>Stone Crush</translation>
    </message>
    <message>
        <source>精霊の鉄槌</source>
        <translation>Spirit Hammer</translation>
    </message>
    <message>
        <source>インペリアルブレード</source>
        <translation>Imperial Blade</translation>
    </message>
    <message>
        <source>ミラーヴァルキリー</source>
        <translation>Mirror Valkyrie</translation>
    </message>
    <message>
        <source>ドラゴンファング</source>
        <translation>Dragon Fang</translation>
    </message>
    <message>
        <source>フレイムバースト</source>
        <translation>Flame Burst</translation>
    </message>
    <message>
        <source>アイスレイン</source>
        <translation>Ice Rain</translation>
    </message>
    <message>
        <source>ドラゴンウィング</source>
        <translation>Dragon Wing</translation>
    </message>
    <message>
        <source>アースシェイク</source>
        <translation>Earthshake</translation>
    </message>
    <message>
        <source>精霊の歌</source>
        <translation>Spirit Song</translation>
    </message>
    <message>
        <source>ディメンショングラビティ</source>
        <translation>Dimension Gravity</translation>
    </message>
</context>
<context>
    <name>SkillList</name>
    <message>
        <source>剣（スキル）</source>
        <translation>Sword (technique)</translation>
    </message>
    <message>
        <source>盾（スキル）</source>
        <translation>Shield (technique)</translation>
    </message>
    <message>
        <source>パンチ（スキル）</source>
        <translation>Punch (technique)</translation>
    </message>
    <message>
        <source>キック（スキル）</source>
        <translation>Kick (technique)</translation>
    </message>
    <message>
        <source>フェイント（スキル）</source>
        <translation>Feint (technique)</translation>
    </message>
    <message>
        <source>属性火（魔力）</source>
        <translation>Fire element (magic)</translation>
    </message>
    <message>
        <source>属性水（魔力）</source>
        <translation>Water element (magic)</translation>
    </message>
    <message>
        <source>属性風（魔力）</source>
        <translation>Wind element (magic)</translation>
    </message>
    <message>
        <source>属性土（魔力）</source>
        <translation>Earth element (magic)</translation>
    </message>
</context>
<context>
    <name>SkillListForm</name>
    <message>
        <source>スキル表示</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>組み合わせ</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>スキル名</source>
        <translation>Skill</translation>
    </message>
    <message>
        <source>ＭＰ</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>剣技・霞</source>
        <translation>Blade Art: Mist</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>みだれ斬り</source>
        <translation>Flurry Slash</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>みだれ打ち</source>
        <translation>Flurry Punch</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>みだれ蹴り</source>
        <translation>Flurry Kick</translation>
    </message>
    <message>
        <source>掌技・朔夜</source>
        <translation>Palm Art: New Moon</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>蹴技・皐月</source>
        <translation>Kick Art: May Wind</translation>
    </message>
    <message>
        <source>ファイアーボール</source>
        <translation>Fireball</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>アイスジャベリン</source>
        <translation>Ice Javelin</translation>
    </message>
    <message>
        <source>ウィンドカッター</source>
        <translation>Wind Cutter</translation>
    </message>
    <message>
        <source>ストーンクラッシュ</source>
        <translation>Stone Crush</translation>
    </message>
    <message>
        <source>精霊の歌</source>
        <translation>Spirit Song</translation>
    </message>
    <message>
        <source>精霊の鉄槌</source>
        <translation>Spirit Hammer</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>インペリアルブレード</source>
        <translation>Imperial Blade</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>ミラーヴァルキリー</source>
        <translation>Mirror Valkyrie</translation>
    </message>
    <message>
        <source>65</source>
        <translation>65</translation>
    </message>
    <message>
        <source>ドラゴンファング</source>
        <translation>Dragon Fang</translation>
    </message>
    <message>
        <source>77</source>
        <translation>77</translation>
    </message>
    <message>
        <source>フレイムバースト</source>
        <translation>Flame Burst</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>アイスレイン</source>
        <translation>Ice Rain</translation>
    </message>
    <message>
        <source>ドラゴンウイング</source>
        <translation>Dragon Wing</translation>
    </message>
    <message>
        <source>アースシェイク</source>
        <translation>Earthshake</translation>
    </message>
    <message>
        <source>ディメンショングラビティ</source>
        <translation>Dimension Gravity</translation>
    </message>
    <message>
        <source>88</source>
        <translation>88</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Spirit</name>
    <message>
        <source>ウィルオーウィスプ</source>
        <translation>Will-o&apos;-the-Wisp</translation>
    </message>
    <message>
        <source>慈悲のあらわれ</source>
        <translation>Mercy Incarnate</translation>
    </message>
    <message>
        <source>情熱のあらわれ</source>
        <translation>Passion Incarnate</translation>
    </message>
    <message>
        <source>精神のあらわれ</source>
        <translation>Mind Incarnate</translation>
    </message>
    <message>
        <source>ニンフ</source>
        <translation>Nymph</translation>
    </message>
    <message>
        <source>盗賊</source>
        <translation>Bandit</translation>
    </message>
    <message>
        <source>殺戮者</source>
        <translation>Slaughterer</translation>
    </message>
    <message>
        <source>盾に隠れた盗賊</source>
        <translation>Bandit Behind a Shield</translation>
    </message>
    <message>
        <source>堕落した剣士</source>
        <translation>Fallen Swordsman</translation>
    </message>
    <message>
        <source>堕落した僧侶</source>
        <translation>Fallen Priest</translation>
    </message>
    <message>
        <source>堕落した戦士</source>
        <translation>Fallen Warrior</translation>
    </message>
    <message>
        <source>堕落した魔術師</source>
        <translation>Fallen Magician</translation>
    </message>
    <message>
        <source>用心棒</source>
        <translation>Bodyguard</translation>
    </message>
    <message>
        <source>闇に潜む盗賊</source>
        <translation>Bandit in the Dark</translation>
    </message>
    <message>
        <source>ペンギンちゃん</source>
        <translation>Little Penguin</translation>
    </message>
    <message>
        <source>リザードマン</source>
        <translation>Lizardman</translation>
    </message>
    <message>
        <source>魔水の岩の精</source>
        <translation>Demonwater Rock Sprite</translation>
    </message>
    <message>
        <source>魔水の精</source>
        <translation>Demonwater Sprite</translation>
    </message>
    <message>
        <source>混乱した村人</source>
        <translation>Confused Villager</translation>
    </message>
    <message>
        <source>混乱した村娘</source>
        <translation>Confused Village Girl</translation>
    </message>
    <message>
        <source>混乱した巫女</source>
        <translation>Confused Shrine Maiden</translation>
    </message>
    <message>
        <source>混乱したメイド</source>
        <translation>Confused Maid</translation>
    </message>
    <message>
        <source>混乱した女</source>
        <translation>Confused Woman</translation>
    </message>
    <message>
        <source>混乱した町娘</source>
        <translation>Confused Town Girl</translation>
    </message>
    <message>
        <source>混乱した格闘家</source>
        <translation>Confused Brawler</translation>
    </message>
    <message>
        <source>混乱した格闘女</source>
        <translation>Confused Brawleress</translation>
    </message>
    <message>
        <source>混乱した戦士</source>
        <translation>Confused Warrior</translation>
    </message>
    <message>
        <source>切れたメイド</source>
        <translation>Enraged Maid</translation>
    </message>
    <message>
        <source>サッキュバス</source>
        <translation>Succubus</translation>
    </message>
    <message>
        <source>ソードダンサー</source>
        <translation>Sword Dancer</translation>
    </message>
    <message>
        <source>下級悪魔</source>
        <translation>Lesser Demon</translation>
    </message>
    <message>
        <source>火の悪魔</source>
        <translation>Fire Demon</translation>
    </message>
    <message>
        <source>岩に潜む悪魔</source>
        <translation>Demon in the Rock</translation>
    </message>
    <message>
        <source>堕落した下級天使</source>
        <translation>Fallen Lesser Angel</translation>
    </message>
    <message>
        <source>魔女</source>
        <translation>Witch</translation>
    </message>
    <message>
        <source>悪魔の植物</source>
        <translation>Devil Plant</translation>
    </message>
    <message>
        <source>闇の忍</source>
        <translation>Shadow Ninja</translation>
    </message>
    <message>
        <source>魔界の兵士</source>
        <translation>Netherworld Soldier</translation>
    </message>
    <message>
        <source>デビルキメラ</source>
        <translation>Devil Chimera</translation>
    </message>
    <message>
        <source>堕落した天使</source>
        <translation>Fallen Angel</translation>
    </message>
</context>
<context>
    <name>SpiritForm</name>
    <message>
        <source>精神体ステータス</source>
        <translation>Soul</translation>
    </message>
    <message>
        <source>精神体</source>
        <translation>Soul</translation>
    </message>
    <message>
        <source>出現場所</source>
        <translation>Found in</translation>
    </message>
    <message>
        <source>戦闘付加値</source>
        <translation>Battle Bonuses</translation>
    </message>
    <message>
        <source>攻撃力</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>防御力</source>
        <translation>Defense</translation>
    </message>
    <message>
        <source>敏捷値</source>
        <translation>Agility</translation>
    </message>
    <message>
        <source>精神力</source>
        <translation>Willpower</translation>
    </message>
    <message>
        <source>魅力</source>
        <translation>Charm</translation>
    </message>
    <message>
        <source>精神体は一固体しか取り込めません。したがって、新たに精神体を取り込むと、もともと居た精神体は解放されてしまいます。精神体は、戦闘中に説得を成功させると、取り込むことができます。なお、精神体の持つ戦闘付加値は、戦闘中のみ付加される能力です。戦闘付加値は、寺院でも上昇させることができます。</source>
        <translation>You can hold only one soul at a time, so taking in a new soul sets free the one you held. You take in a soul by persuading a monster in battle. A soul&apos;s battle bonuses count only during battle. The temple can raise the battle bonuses too.</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>StaffForm</name>
    <message>
        <source>スタッフ</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>KALDREN</source>
        <translation>KALDREN</translation>
    </message>
    <message>
        <source>製作・企画</source>
        <translation>Production and Planning</translation>
    </message>
    <message>
        <source>星砂工房（KALDREN 開発チーム）</source>
        <translation>Star-Sand Workshop (the KALDREN team)</translation>
    </message>
    <message>
        <source>プログラマー ・ 背景グラフィック ・ イベントグラフィック</source>
        <translation>Programming · Backgrounds · Event Art</translation>
    </message>
    <message>
        <source>星砂工房 プログラム班 ／ 画像班</source>
        <translation>Star-Sand Workshop, programming and art teams</translation>
    </message>
    <message>
        <source>テストプレイ ・ アドバイザー</source>
        <translation>Test Play · Advice</translation>
    </message>
    <message>
        <source>星砂工房 テスト班</source>
        <translation>Star-Sand Workshop, test team</translation>
    </message>
    <message>
        <source>スペシャルサンクス</source>
        <translation>Special Thanks</translation>
    </message>
    <message>
        <source>モンスター・キャラクターグラフィック：星砂工房 画像班（描き下ろし）</source>
        <translation>Monster and character art: Star-Sand Workshop art team (drawn for this game)</translation>
    </message>
    <message>
        <source>日本語フォント：IPAフォント&#x3000;https://moji.or.jp/ipafont/</source>
        <translation>Japanese fonts: IPA Fonts  https://moji.or.jp/ipafont/</translation>
    </message>
    <message>
        <source>画面部品：Qt&#x3000;https://www.qt.io/</source>
        <translation>Widgets: Qt  https://www.qt.io/</translation>
    </message>
    <message>
        <source>そして、シリーズを最後まで遊んでくださった皆様へ。</source>
        <translation>And to everyone who played the series to the very end.</translation>
    </message>
    <message>
        <source>タイトルへ戻る</source>
        <translation>Back to the Title</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>戦闘能力のアイコンをクリックするとアイコンの意味が表示されます。</source>
        <translation>Click a combat power icon to see what it means.</translation>
    </message>
    <message>
        <source>剣を使っての攻撃力です。</source>
        <translation>Attack power with the sword.</translation>
    </message>
    <message>
        <source>基本防御力です。</source>
        <translation>Basic defense power.</translation>
    </message>
    <message>
        <source>体術・掌技の攻撃力です。</source>
        <translation>Attack power of unarmed palm techniques.</translation>
    </message>
    <message>
        <source>体術・蹴技の攻撃力です。</source>
        <translation>Attack power of unarmed kick techniques.</translation>
    </message>
    <message>
        <source>火の精霊力です。</source>
        <translation>Spirit power of fire.</translation>
    </message>
    <message>
        <source>水の精霊力です。</source>
        <translation>Spirit power of water.</translation>
    </message>
    <message>
        <source>風の精霊力です。</source>
        <translation>Spirit power of wind.</translation>
    </message>
    <message>
        <source>土の精霊力です。</source>
        <translation>Spirit power of earth.</translation>
    </message>
</context>
<context>
    <name>StatusForm</name>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>スキル</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>精神体</source>
        <translation>Soul</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>スキル表示</source>
        <translation>Skills</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>保存データが一致しません！。シナリオ３のクリアデータを同一フォルダに移動してください。</source>
        <translation>The save data does not match! Move the cleared data of Scenario 3 into the same folder.</translation>
    </message>
    <message>
        <source>ほかの場所から取り込む</source>
        <translation>Import from elsewhere</translation>
    </message>
    <message>
        <source>見本のキャラクターで始める</source>
        <translation>Start with the sample character</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>シナリオ３のクリアデータを別の場所から取り込むか、見本のキャラクターで始めることができます。</source>
        <translation>You can import the cleared data of Scenario 3 from another place, or start with the sample character.</translation>
    </message>
    <message>
        <source>取り込む保存データ（qz_data）を選んでください</source>
        <translation>Choose the save data (qz_data) to import</translation>
    </message>
    <message>
        <source>キャラクターの新規作成は、シナリオ１「灰の旅人」で作成してください。</source>
        <translation>New characters are made in Scenario 1, “The Ash Wanderer”.</translation>
    </message>
    <message>
        <source>%1

%2の時点の保存データの控えが残っています。この控えから続けますか？</source>
        <translation>%1

A copy of the save data from %2 has been kept. Continue from this copy?</translation>
    </message>
    <message>
        <source>yyyy年M月d日 H時mm分</source>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
</context>
<context>
    <name>TitleForm</name>
    <message>
        <source>KALDREN</source>
        <translation>KALDREN</translation>
    </message>
    <message>
        <source>星砂の門</source>
        <translation>The Star-Sand Gate</translation>
    </message>
    <message>
        <source>～シナリオ４～</source>
        <translation>~ Scenario 4 ~</translation>
    </message>
    <message>
        <source>２００２製作</source>
        <translation>Made in 2002</translation>
    </message>
    <message>
        <source>つづきから</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>スタッフ</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About KALDREN</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Quits the game</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>おわる</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>ＧＯＬＤ:%1</source>
        <translation>GOLD:%1</translation>
    </message>
    <message>
        <source>宿屋</source>
        <translation>Inn</translation>
    </message>
    <message>
        <source>５０GOLDになりますよ。</source>
        <translation>That will be 50 GOLD.</translation>
    </message>
    <message>
        <source>お金ないのでおいだされた！</source>
        <translation>No money, so you were thrown out!</translation>
    </message>
    <message>
        <source>%1のＨＰとＭＰは全回復した！</source>
        <translation>%1&apos;s HP and MP are fully restored!</translation>
    </message>
    <message>
        <source>いらっしゃいませ。何を買っていかれますか？</source>
        <translation>Welcome! What would you like to buy?</translation>
    </message>
    <message>
        <source>道具屋</source>
        <translation>Item Shop</translation>
    </message>
    <message>
        <source>寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。</source>
        <translation>Come to give the temple a donation, have ye? 100 GOLD a time.</translation>
    </message>
    <message>
        <source>寄付金がたりないようじゃのぉ</source>
        <translation>Seems ye haven&apos;t enough for a donation.</translation>
    </message>
    <message>
        <source>祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。</source>
        <translation>I&apos;ve said a prayer for ye. Donations are still most welcome.</translation>
    </message>
    <message>
        <source>回復薬（小）</source>
        <translation>Healing (S)</translation>
    </message>
    <message>
        <source>回復薬（中）</source>
        <translation>Healing (M)</translation>
    </message>
    <message>
        <source>回復薬（大）</source>
        <translation>Healing (L)</translation>
    </message>
    <message>
        <source>魔法薬（小）</source>
        <translation>Magic (S)</translation>
    </message>
    <message>
        <source>魔法薬（中）</source>
        <translation>Magic (M)</translation>
    </message>
    <message>
        <source>魔法薬（大）</source>
        <translation>Magic (L)</translation>
    </message>
    <message>
        <source>%1&#x3000;%2：%3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>まいどありがとうございます！&#x3000;これで%1個になりました。</source>
        <translation>Thank you kindly! You now have %1.</translation>
    </message>
</context>
<context>
    <name>TownForm</name>
    <message>
        <source>エルサーナ城下町</source>
        <translation>Elsana Castle Town</translation>
    </message>
    <message>
        <source>宿屋</source>
        <translation>Inn</translation>
    </message>
    <message>
        <source>道具屋</source>
        <translation>Item Shop</translation>
    </message>
    <message>
        <source>寺院</source>
        <translation>Temple</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>魔都へ</source>
        <translation>To the Demon City</translation>
    </message>
    <message>
        <source>保存して終了</source>
        <translation>Save &amp; Quit</translation>
    </message>
    <message>
        <source>ＨＰを１０前後回復</source>
        <translation>Restores about 10 HP</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>１０Ｇ</source>
        <translation>10G</translation>
    </message>
    <message>
        <source>ＨＰを５０前後回復</source>
        <translation>Restores about 50 HP</translation>
    </message>
    <message>
        <source>１００Ｇ</source>
        <translation>100G</translation>
    </message>
    <message>
        <source>ＨＰを全回復</source>
        <translation>Restores all HP</translation>
    </message>
    <message>
        <source>３００Ｇ</source>
        <translation>300G</translation>
    </message>
    <message>
        <source>ＭＰを１０前後回復</source>
        <translation>Restores about 10 MP</translation>
    </message>
    <message>
        <source>２０Ｇ</source>
        <translation>20G</translation>
    </message>
    <message>
        <source>ＭＰを５０前後回復</source>
        <translation>Restores about 50 MP</translation>
    </message>
    <message>
        <source>１５０Ｇ</source>
        <translation>150G</translation>
    </message>
    <message>
        <source>ＭＰを全回復</source>
        <translation>Restores all MP</translation>
    </message>
    <message>
        <source>４５０Ｇ</source>
        <translation>450G</translation>
    </message>
    <message>
        <source>寝る</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>１００&#x3000;ＧＯＬＤを寄付</source>
        <translation>Donate 100 GOLD</translation>
    </message>
    <message>
        <source>出る</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>GOLD：000</source>
        <translation>GOLD: 000</translation>
    </message>
    <message>
        <source>ステータス画面を開きます</source>
        <translation>Opens the status screen</translation>
    </message>
    <message>
        <source>魔都へ向かいます</source>
        <translation>Sets out for the Demon City</translation>
    </message>
    <message>
        <source>保存してゲームを終了します</source>
        <translation>Saves and quits the game</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>所持数</source>
        <translation>Owned</translation>
    </message>
</context>
<context>
    <name>VersionForm</name>
    <message>
        <source>バージョン情報</source>
        <translation>About KALDREN</translation>
    </message>
    <message>
        <source>KALDREN</source>
        <translation>KALDREN</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>１．０</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>～ シナリオ４ ： 星砂の門 ～</source>
        <translation>~ Scenario 4: The Star-Sand Gate ~</translation>
    </message>
    <message>
        <source>SINCE  2002</source>
        <translation>SINCE  2002</translation>
    </message>
    <message>
        <source>製作：星砂工房（KALDREN 開発チーム）</source>
        <translation>Made by Star-Sand Workshop (the KALDREN team)</translation>
    </message>
    <message>
        <source>次に開く画面から日本語で表示します</source>
        <translation>Japanese from the next screen on</translation>
    </message>
    <message>
        <source>次に開く画面から英語で表示します</source>
        <translation>English from the next screen on</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Weapon</name>
    <message>
        <source>くすんで</source>
        <translation>Dull</translation>
    </message>
    <message>
        <source>錆びにうもれた</source>
        <translation>Rusted</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>Unseen</translation>
    </message>
    <message>
        <source>暗闇の</source>
        <translation>Shaded</translation>
    </message>
    <message>
        <source>暗黒の</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>漆黒の</source>
        <translation>Jet-Black</translation>
    </message>
    <message>
        <source>大いなる闇に棲む</source>
        <translation>Abyssal</translation>
    </message>
    <message>
        <source>大空の</source>
        <translation>Skyward</translation>
    </message>
    <message>
        <source>天空の</source>
        <translation>Heavenly</translation>
    </message>
    <message>
        <source>天使の</source>
        <translation>Angelic</translation>
    </message>
    <message>
        <source>美しき</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>神の宿りし</source>
        <translation>Blessed</translation>
    </message>
    <message>
        <source>大天使の</source>
        <translation>Seraphic</translation>
    </message>
    <message>
        <source>意思をもつ</source>
        <translation>Sentient</translation>
    </message>
    <message>
        <source>ありふれた</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>白刃の</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>青白い</source>
        <translation>Pale</translation>
    </message>
    <message>
        <source>輝く</source>
        <translation>Gleaming</translation>
    </message>
    <message>
        <source>血吸いの</source>
        <translation>Vampiric</translation>
    </message>
    <message>
        <source>宝石のちりばめられた</source>
        <translation>Jeweled</translation>
    </message>
    <message>
        <source>飾り立てられた</source>
        <translation>Ornate</translation>
    </message>
    <message>
        <source>宝石細工の</source>
        <translation>Inlaid</translation>
    </message>
    <message>
        <source>光輝く</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>神秘の</source>
        <translation>Mystic</translation>
    </message>
    <message>
        <source>神々しき</source>
        <translation>Divine</translation>
    </message>
    <message>
        <source>邪悪なる</source>
        <translation>Wicked</translation>
    </message>
    <message>
        <source>大魔道の</source>
        <translation>Arcane</translation>
    </message>
    <message>
        <source>刃こぼれの</source>
        <translation>Chipped</translation>
    </message>
    <message>
        <source>護身用の</source>
        <translation>Defender&apos;s</translation>
    </message>
    <message>
        <source>愛用の</source>
        <translation>Trusty</translation>
    </message>
    <message>
        <source>豪華な</source>
        <translation>Lavish</translation>
    </message>
    <message>
        <source>剣士の</source>
        <translation>Swordsman&apos;s</translation>
    </message>
    <message>
        <source>騎士の</source>
        <translation>Knight&apos;s</translation>
    </message>
    <message>
        <source>魔法剣士の</source>
        <translation>Spellblade&apos;s</translation>
    </message>
    <message>
        <source>魔道の</source>
        <translation>Sorcerer&apos;s</translation>
    </message>
    <message>
        <source>殺戮者の</source>
        <translation>Butcher&apos;s</translation>
    </message>
    <message>
        <source>暗殺者の</source>
        <translation>Assassin&apos;s</translation>
    </message>
    <message>
        <source>狂戦士の</source>
        <translation>Berserker&apos;s</translation>
    </message>
    <message>
        <source>勇者の</source>
        <translation>Hero&apos;s</translation>
    </message>
    <message>
        <source>悪魔殺しの</source>
        <translation>Demonbane</translation>
    </message>
    <message>
        <source>竜殺しの</source>
        <translation>Dragonbane</translation>
    </message>
    <message>
        <source>邪神殺しの</source>
        <translation>Fiendbane</translation>
    </message>
    <message>
        <source>神殺しの</source>
        <translation>Godbane</translation>
    </message>
    <message>
        <source>短剣</source>
        <translation>Dagger</translation>
    </message>
    <message>
        <source>小剣</source>
        <translation>Shortsword</translation>
    </message>
    <message>
        <source>長剣</source>
        <translation>Longsword</translation>
    </message>
    <message>
        <source>刀</source>
        <translation>Katana</translation>
    </message>
    <message>
        <source>両刃の剣</source>
        <translation>Twinblade</translation>
    </message>
    <message>
        <source>大剣</source>
        <translation>Greatsword</translation>
    </message>
    <message>
        <source>殺人剣</source>
        <translation>Deathblade</translation>
    </message>
    <message>
        <source>魔法剣</source>
        <translation>Runesword</translation>
    </message>
    <message>
        <source>神剣</source>
        <translation>Holy Sword</translation>
    </message>
    <message>
        <source>大精霊の剣</source>
        <translation>Spirit Blade</translation>
    </message>
    <message>
        <source>粗末</source>
        <translation>Crude</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>補強</source>
        <translation>Reinforced</translation>
    </message>
    <message>
        <source>頑丈</source>
        <translation>Sturdy</translation>
    </message>
    <message>
        <source>完全</source>
        <translation>Perfect</translation>
    </message>
    <message>
        <source>魔法</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>精霊</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>神器</source>
        <translation>Sacred</translation>
    </message>
    <message>
        <source>%1%2%3%4(%5)</source>
        <translation>%1 %2 %3 %4 (%5)</translation>
    </message>
</context>
</TS>
